// Two programs writing one program folder's draw history: neither loses the other's draws, and a writer
// that finds the history taken for longer than it waits says so and leaves the history as it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

#include "core/draws/import_export.h"
#include "core/workspace/workspace.h"
#include "tests/cli/cli_test_support.h"

namespace qorvel::testing {
namespace {

namespace fs = std::filesystem;

// Fifty draws of the default type, issues year*1000+1 to year*1000+50.
std::string fiftyDraws(int year) {
    std::string text;
    for (int n = 1; n <= 50; ++n) text += std::to_string(year * 1000 + n) + " 01 02 03 04 05 06 07\r\n";
    return text;
}

CliRun inHome(const CliTempDir& home, std::vector<std::string> args) {
    args.insert(args.begin(), {"--home", home.str()});
    return runTool(args);
}

struct WriterCase {
    const char* name;
    std::vector<std::string> firstImport;  // the command line's import, the a.txt file last
    ImportMode secondMode;                 // the desktop program's import of b.txt after it
    std::size_t draws;                     // the history's draws at the end
};

// The desktop program read the history before the command line imported into it; its own import must
// start from the file as the command line left it, not from what it read at start-up.
TEST(CliStoreWriters, AnImportAfterAnotherProcessWroteKeepsThatProcessesDraws) {
    const WriterCase cases[] = {
        {"two appends", {"import"}, ImportMode::Append, 101},
        {"replace, then append", {"import", "--replace"}, ImportMode::Append, 100},
    };
    for (const WriterCase& c : cases) {
        CliTempDir home;
        std::ofstream(home / "a.txt", std::ios::binary) << fiftyDraws(2020);
        std::ofstream(home / "b.txt", std::ios::binary) << fiftyDraws(2021);
        Workspace desktop;
        desktop.programFolder = fs::path(home.str());
        ASSERT_TRUE(desktop.loadTypes().ok());
        desktop.applyCurrentType(false);
        ASSERT_TRUE(desktop.openMainStore().ok());
        std::vector<std::string> first = c.firstImport;
        first.push_back((home / "a.txt").string());
        ASSERT_EQ(inHome(home, first).status, 0) << c.name;
        const Result<ImportCounts> second = importDrawFile(desktop, home / "b.txt", c.secondMode);
        ASSERT_TRUE(second.ok()) << c.name << ": " << second.error();
        EXPECT_EQ(outputLines(inHome(home, {"draws"}).out).size(), c.draws) << c.name;
    }
}

TEST(CliStoreWriters, AWriterThatWaitsTooLongSaysTheStoreIsBusy) {
    CliTempDir home;
    std::ofstream(home / "a.txt", std::ios::binary) << fiftyDraws(2020);
    const std::string before = inHome(home, {"draws"}).out;
    // Another process in the middle of its own import holds the lock on the history's folder.
    const int fd = ::open((home / "database").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const CliRun run = inHome(home, {"import", (home / "a.txt").string()});
    ::close(fd);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.err, "qorvel-cli: " + (home / "a.txt").string() +
                           ": 数据文件 basedata0.rec 正被另一个程序修改，请稍后再试\n");
    EXPECT_EQ(inHome(home, {"draws"}).out, before);
}

}  // namespace
}  // namespace qorvel::testing
