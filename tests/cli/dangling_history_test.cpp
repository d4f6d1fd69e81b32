// A draw history reached through a symbolic link whose target is gone (a drive that is not mounted) is not
// a missing history: no command may create the target's folders or a default draw there, and each one
// reports the history as a file it cannot read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/cli/cli_test_support.h"

namespace qorvel::testing {
namespace {

namespace fs = std::filesystem;

struct DanglingCase {
    const char* name;
    const char* linkName;  // the link made in the program folder
    const char* target;    // where it points, below the folder; never created
};

TEST(CliDanglingHistory, EveryCommandReportsTheLinkAndCreatesNothing) {
    const DanglingCase links[] = {
        {"history file", "database/basedata0.rec", "unmounted/drive/basedata0.rec"},
        {"database folder", "database", "unmounted/drive/database"},
    };
    for (const DanglingCase& link : links) {
        CliTempDir home;
        fs::create_directories((home / link.linkName).parent_path());
        fs::create_symlink(home / link.target, home / link.linkName);
        std::ofstream(home / "new.txt", std::ios::binary) << "2020001 01 02 03 04 05 06 07\r\n";
        const std::vector<std::vector<std::string>> commands = {{"types"},
                                                                {"draws"},
                                                                {"import", (home / "new.txt").string()},
                                                                {"export", (home / "out.txt").string()}};
        for (const auto& command : commands) {
            std::vector<std::string> args = {"--home", home.str()};
            args.insert(args.end(), command.begin(), command.end());
            const CliRun run = runTool(args);
            EXPECT_NE(run.status, 0) << link.name << ", " << command[0];
            EXPECT_NE(run.err.find("无法读取文件"), std::string::npos)
                << link.name << ", " << command[0] << ": " << run.err;
            EXPECT_EQ(outputLines(run.err).size(), 1u) << link.name << ", " << command[0] << ": " << run.err;
            EXPECT_FALSE(fs::exists(home / "unmounted")) << link.name << ", " << command[0];
            EXPECT_TRUE(fs::is_symlink(home / link.linkName)) << link.name << ", " << command[0];
        }
    }
}

}  // namespace
}  // namespace qorvel::testing
