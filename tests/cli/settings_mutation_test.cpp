// Mutated copies of the settings file (the per-user key "software\qorvelsettings", kept as an ini file):
// the statistics command reads the six cold/hot values from it. Whatever the file holds, the command answers
// with cold, warm and hot lists, taking the default for a value that is missing or not a whole number.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "tests/cli/cli_test_support.h"
#include "tests/core/mutation.h"
#include "ui/qsettings_store.h"

namespace qorvel::testing {
namespace {

constexpr int kMutants = 150;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SettingsMutation, AnySettingsFileGivesTheColdHotLists) {
    CliTempDir dir;
    std::ofstream(dir / "h.txt") << "2021001 1 4 9 11 16 3\n2021002 2 4 7 12 15 5\n2021003 3 4 8 12 13 1\n";
    const std::string ini = (dir / "settings.ini").string();
    {
        QSettingsStore seed(ini);
        for (const char* name : {"qs", "coldcs", "hotcs", "f_qs", "f_coldcs", "f_hotcs"})
            seed.writeInt(name, 3);
        seed.writeText("inform", "欢迎使用。");
        seed.writeText("downloadie", "http://example.invalid/a.zip$");
    }
    const std::string seedText = fileText(ini);
    ASSERT_NE(seedText.find("coldcs"), std::string::npos);
    Mutator mutator(1);
    for (int run = 0; run < kMutants; ++run) {
        const std::string mutant = mutator.mutate(seedText);
        std::ofstream(ini, std::ios::binary | std::ios::trunc) << mutant;
        QSettingsStore settings(ini);
        std::ostringstream out, err;
        const int status =
            cli::runCli({"--draws", (dir / "h.txt").string(), "--type-params", "5,1,16,1,1,16", "stats"}, out,
                        err, &settings, dir.str());
        ASSERT_EQ(status, 0) << err.str() << "\n" << mutant;
        EXPECT_NE(out.str().find("coldhot\tmain\t"), std::string::npos) << mutant;
        EXPECT_NE(out.str().find("coldhot\tspecial\t"), std::string::npos) << mutant;
    }
}

}  // namespace
}  // namespace qorvel::testing
