#include "tests/cli/cli_test_support.h"

#include <fstream>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "core/types/settings_store.h"

namespace qorvel::testing {

CliRun runTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    MemorySettingsStore settings;
    CliRun run;
    run.status = cli::runCli(args, out, err, &settings, "/nonexistent-qorvel-folder");
    run.out = out.str();
    run.err = err.str();
    return run;
}

void writeDrawStore(const std::filesystem::path& file, const std::vector<std::vector<int32_t>>& draws) {
    constexpr int kFields = 51;
    std::string bytes;
    for (const auto& d : draws) {
        for (int f = 0; f < kFields; ++f) {
            const auto v = static_cast<uint32_t>(f < static_cast<int>(d.size()) ? d[f] : 0);
            for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
        }
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

CliTempDir::CliTempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("qorvel-cli-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

CliTempDir::~CliTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

void FiveDrawsTest::SetUp() {
    std::ofstream(dir / "h.txt") << kFiveDraws;
}

CliRun FiveDrawsTest::runOnHistory(const std::vector<std::string>& args, const char* typeParams) const {
    std::vector<std::string> all = {"--draws", (dir / "h.txt").string(), "--type-params", typeParams};
    all.insert(all.end(), args.begin(), args.end());
    return runTool(all);
}

std::string FiveDrawsTest::file(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
}

}  // namespace qorvel::testing
