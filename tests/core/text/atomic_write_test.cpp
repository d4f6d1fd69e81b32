// Saves keep what the user set up around a file: a symbolic link keeps pointing at the file that gets the
// new content, a file made read-only is refused and kept, a replaced file keeps its permission bits, a
// write beyond the file-size limit fails without ending the program, and the temporaries an interrupted
// save left behind are removed by the next save of the same file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "core/text/file_io.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::string contents(const fs::path& path) {
    return readFileBytes(path).value_or("<unreadable>");
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct LinkCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // link name, what it points at
    const char* saved;                                       // the name the save is given
};

TEST(AtomicWrite, ASymbolicLinkIsWrittenThroughToItsTarget) {
    const LinkCase cases[] = {
        {"relative link", {{"link.rec", "data/target.rec"}}, "link.rec"},
        {"chain of links", {{"first.rec", "second.rec"}, {"second.rec", "data/target.rec"}}, "first.rec"},
    };
    for (const LinkCase& c : cases) {
        TempDir dir;
        ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "data/target.rec", "old")));
        for (const auto& [link, target] : c.links) fs::create_symlink(target, dir / link);
        ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / c.saved, "new"))) << c.name;
        EXPECT_EQ(contents(dir / "data/target.rec"), "new") << c.name;
        for (const auto& [link, target] : c.links) EXPECT_TRUE(fs::is_symlink(dir / link)) << c.name;
        EXPECT_EQ(folderEntries(dir / "data"), std::vector<std::string>{"target.rec"}) << c.name;
    }
    // An absolute link, as a user makes it with the full path of the target.
    TempDir dir;
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "elsewhere/history.rec", "old")));
    fs::create_symlink(dir / "elsewhere/history.rec", dir / "history.rec");
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "history.rec", "new")));
    EXPECT_TRUE(fs::is_symlink(dir / "history.rec"));
    EXPECT_EQ(contents(dir / "elsewhere/history.rec"), "new");
}

// The save refuses by the permission bits, which also hold for root (who could write the file anyway):
// a user who made a file read-only meant it to stay as it is.
TEST(AtomicWrite, AFileWithoutWriteBitsIsRefusedAndKeptWhole) {
    TempDir dir;
    const fs::path file = dir / "basedata0.rec";
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(file, "old")));
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(file, readOnly);
    const Status saved = writeFileAtomically(file, "new");
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), "文件只读，不能写入 " + file.string());
    EXPECT_EQ(contents(file), "old");
    EXPECT_EQ(fs::status(file).permissions(), readOnly);
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"basedata0.rec"});
}

TEST(AtomicWrite, AReplacedFileKeepsItsPermissionBits) {
    using fs::perms;
    const perms cases[] = {perms::owner_read | perms::owner_write,
                           perms::owner_read | perms::owner_write | perms::group_read,
                           perms::owner_all | perms::group_read | perms::group_write | perms::others_read};
    for (perms mode : cases) {
        TempDir dir;
        const fs::path file = dir / "cps.typ";
        ASSERT_TRUE(testing::succeeded(writeFileAtomically(file, "old")));
        fs::permissions(file, mode);
        ASSERT_TRUE(testing::succeeded(writeFileAtomically(file, "new")));
        EXPECT_EQ(contents(file), "new");
        EXPECT_EQ(fs::status(file).permissions(), mode) << static_cast<int>(mode);
    }
}

// The file-size limit is set in a child process, so the test program itself keeps its limits. Without the
// signal ignored the child would end by SIGXFSZ half-way, leaving its temporary behind.
TEST(AtomicWrite, AWriteOverTheFileSizeLimitFailsAndKeepsTheOldFile) {
    TempDir dir;
    const fs::path file = dir / "results.txt";
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(file, "old")));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const Status saved = writeFileAtomically(file, std::string(1 << 20, 'x'));
        _exit(saved.ok() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
    EXPECT_EQ(contents(file), "old");
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"results.txt"});
}

TEST(AtomicWrite, TheNextSaveRemovesTheTemporariesOfAnInterruptedOne) {
    TempDir dir;
    const std::vector<std::string> stale = {"d.rec.tmp123456", "d.rec.tmp7"};
    // Another file's temporary and names that only look alike are not this save's to remove.
    const std::vector<std::string> foreign = {"e.rec.tmp5", "d.rec.tmpx", "d.rec.tmp1234567", "d.rec.tmp"};
    for (const auto& name : stale) ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / name, "half")));
    for (const auto& name : foreign) ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / name, "keep")));
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "d.rec", "whole")));
    std::vector<std::string> expected = foreign;
    expected.push_back("d.rec");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(dir.path()), expected);
    EXPECT_EQ(contents(dir / "d.rec"), "whole");
}

TEST(AtomicWrite, ATemporaryAnotherSaveIsStillWritingIsLeftAlone) {
    TempDir dir;
    // A save in progress holds a lock on its temporary, as every save does until its rename.
    const fs::path live = dir / "R.txt.tmp4242";
    const int fd = ::open(live.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "R.txt.tmp17", "abandoned")));
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "R.txt", "whole")));
    EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"R.txt", "R.txt.tmp4242"}));
    EXPECT_EQ(contents(dir / "R.txt"), "whole");
    ::close(fd);
}

}  // namespace
}  // namespace qorvel
