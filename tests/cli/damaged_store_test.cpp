// Every view and run of the command-line tool over a damaged draw store: records whose numbers lie
// anywhere in 32 bits (as one lost byte makes of every later record). Each command must finish normally;
// the sanitizer build of this test is what shows that no sum, span or difference wraps on the way.
#include <gtest/gtest.h>

#include <limits>

#include "core/combos/condition_file.h"
#include "tests/cli/cli_test_support.h"

namespace qorvel::testing {
namespace {

constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

class DamagedStore : public ::testing::Test {
  protected:
    void SetUp() override {
        writeDrawStore(home / "database/basedata0.rec", {{2021001, 1, 4, 9, 11, 16, 3},
                                                         {2021002, kLeast, kMost, -1, 0, 2000000000, 5},
                                                         {2021003, 3, 4, 8, 12, 13, 1},
                                                         {2021004, kMost, kMost, kLeast, kLeast, 7, kMost},
                                                         {2021005, 2, 4, 7, 12, 15, kLeast}});
        // 重号个数 = 2, so the run reads the history's last draw.
        ConditionSet c;
        c.reset(16);
        c.setEnabled(6, true);
        c.lists[6].values = {2};
        ConditionRecordImage image;
        ASSERT_TRUE(saveConditions(home / "repeat", c, image, 16).ok());
    }
    CliRun run(std::vector<std::string> command) {
        std::vector<std::string> args = {"--home",        home.str(),  "--type-params",
                                         "5,1,16,1,1,16", "--coldhot", "5,1,3,5,1,2"};
        args.insert(args.end(), command.begin(), command.end());
        return runTool(args);
    }
    CliTempDir home;
};

TEST_F(DamagedStore, EveryCommandFinishes) {
    const std::string conditions = (home / "repeat.zh").string();
    const std::vector<std::vector<std::string>> commands = {
        {"draws"},
        {"stats"},
        {"stats", "--ys", "5"},
        {"datatable", "1"},
        {"datatable", "2"},
        {"datatable", "3"},
        {"omission"},
        {"omission", "--tails"},
        {"fbd"},
        {"association", "--tail", "2"},
        {"trend", "z_hz"},
        {"trend", "z_sd", "--series"},
        {"eval", "z_hz+z_sd*z_pd-z_ac"},
        {"indicators"},
        {"patterns"},
        {"patterns", "--no-tails", "--class", "质合"},
        {"filter", conditions, "--out", (home / "out.txt").string()},
        {"report", conditions},
    };
    for (const auto& command : commands) {
        const CliRun r = run(command);
        EXPECT_EQ(r.status, 0) << command[0] << ": " << r.err;
        EXPECT_FALSE(r.out.empty()) << command[0];
    }
}

}  // namespace
}  // namespace qorvel::testing
