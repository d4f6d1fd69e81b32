// Where the program keeps its data, and when an installed program offers the sample histories.
#include "core/workspace/program_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/draws/sample_folder.h"
#include "core/workspace/workspace.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {
namespace fs = std::filesystem;
using testing::TempDir;

// Creates any missing parent folders first, so a test can place a file deep inside a fresh
// temporary folder.
void touch(const fs::path& file, const std::string& text = "x") {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// An installed tree: <root>/bin and <root>/share/qorvel, with the two sample histories when asked.
fs::path makeInstalledTree(const fs::path& root, bool withSamples) {
    // Returns the bin folder, which stands for where the executable lives. The sample files come
    // from QORVEL_SAMPLE_DIR only when withSamples is set.
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share" / "qorvel" / "sample");
    if (withSamples) {
        for (const char* name : {"ssq.txt", "dlt.txt"})
            fs::copy_file(fs::path(QORVEL_SAMPLE_DIR) / name, root / "share" / "qorvel" / "sample" / name);
    }
    return root / "bin";
}

// qorvelHome and xdgDataHome name folders under the temporary folder, and empty means unset. The
// xdgDataHome value relative stands for a relative path. expected chooses which folder the test
// builds as the answer.
struct FolderCase {
    const char* name;
    std::string qorvelHome;
    bool installed;
    bool writable;
    std::string xdgDataHome;
    const char* expected;  // "home", "exe", "xdg" or "local"
};

class ProgramFolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolderChoice, FollowsTheEnvironmentAndTheExecutablesFolder) {
    const FolderCase& c = GetParam();
    TempDir dir;
    // An installed program runs from usr/bin inside a share tree. A build runs from build/app,
    // which has no share tree.
    const fs::path exe = c.installed ? makeInstalledTree(dir / "usr", false) : dir / "build" / "app";
    fs::create_directories(exe);
    ProgramFolderFacts facts;
    facts.qorvelHome = c.qorvelHome.empty() ? "" : (dir / c.qorvelHome).string();
    facts.executableFolder = exe;
    facts.executableFolderWritable = c.writable;
    facts.xdgDataHome =
        c.xdgDataHome.empty()
            ? ""
            : (c.xdgDataHome == "relative" ? "relative/data" : (dir / c.xdgDataHome).string());
    facts.userHome = (dir / "home").string();

    const std::string expected = c.expected;
    fs::path want;
    if (expected == "home") want = dir / c.qorvelHome;
    if (expected == "exe") want = exe;
    if (expected == "xdg") want = dir / c.xdgDataHome / "qorvel";
    // Without an absolute XDG folder, the data goes to .local/share/qorvel under the user's home.
    if (expected == "local") want = dir / "home" / ".local" / "share" / "qorvel";
    EXPECT_EQ(chooseProgramFolder(facts), want);
}

// The cases fix the order of choice. A set qorvelHome always wins. Next comes the executable's
// folder, but only when it is writable and not installed. Then an absolute xdgDataHome followed by
// qorvel, and finally the home's .local/share/qorvel.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFolderChoice,
    ::testing::Values(FolderCase{"build_folder", "", false, true, "", "exe"},
                      FolderCase{"home_wins_over_a_build_folder", "mine", false, true, "xdgdata", "home"},
                      FolderCase{"home_wins_over_an_installed_program", "mine", true, false, "xdgdata",
                                 "home"},
                      FolderCase{"unwritable_folder_uses_xdg", "", false, false, "xdgdata", "xdg"},
                      FolderCase{"unwritable_folder_without_xdg", "", false, false, "", "local"},
                      FolderCase{"relative_xdg_is_ignored", "", false, false, "relative", "local"},
                      FolderCase{"installed_and_unwritable", "", true, false, "xdgdata", "xdg"},
                      // Root may write to the system's bin folder; the data still goes to the user's folder.
                      FolderCase{"installed_but_writable_by_root", "", true, true, "", "local"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// The test expects a folder to count as new while it is missing, while it holds only an empty
// database folder, and while it holds only an unrelated file. A draw file such as basedata3.rec or
// a type table cps.typ ends that state.
TEST(programFolder, AFolderIsNewUntilItHoldsATypeTableOrADrawFile) {
    TempDir dir;
    EXPECT_TRUE(isFirstStart(dir / "missing"));
    fs::create_directories(dir / "database");
    EXPECT_TRUE(isFirstStart(dir.path()));
    touch(dir / "database/notes.txt");
    EXPECT_TRUE(isFirstStart(dir.path()));
    touch(dir / "database/basedata3.rec");
    EXPECT_FALSE(isFirstStart(dir.path()));

    TempDir other;
    touch(other / "database/cps.typ");
    EXPECT_FALSE(isFirstStart(other.path()));
}

struct OfferCase {
    const char* name;
    bool installed;
    bool withSamples;
    bool qorvelHomeSet;
    bool userDataPresent;
    bool offered;
};

class SampleOffer : public ::testing::TestWithParam<OfferCase> {};

// With an unwritable executable folder, chooseProgramFolder returns qorvelHome or a user folder.
// That returned folder is the one later checked for user data.
TEST_P(SampleOffer, OnlyAnInstalledProgramOnAnEmptyFolderOffersTheSamples) {
    const OfferCase& c = GetParam();
    TempDir dir;
    ProgramFolderFacts facts;
    facts.executableFolder = c.installed ? makeInstalledTree(dir / "usr", c.withSamples) : dir / "build";
    facts.executableFolderWritable = false;
    facts.userHome = (dir / "home").string();
    if (c.qorvelHomeSet) facts.qorvelHome = (dir / "mine").string();
    const fs::path folder = chooseProgramFolder(facts);
    if (c.userDataPresent) touch(folder / "database" / "cps.typ");

    const std::optional<SampleHistories> offer = sampleHistoriesToOffer(facts, folder);
    ASSERT_EQ(offer.has_value(), c.offered);
    if (offer) {
        // The offered paths point into the installed tree's share/qorvel/sample, not into the data
        // folder.
        EXPECT_EQ(offer->ssq, dir / "usr" / "share" / "qorvel" / "sample" / "ssq.txt");
        EXPECT_EQ(offer->dlt, dir / "usr" / "share" / "qorvel" / "sample" / "dlt.txt");
    }
}

// Only the first case gets an offer. Any user data, a set qorvelHome, a build folder, or missing
// samples each block it on their own.
INSTANTIATE_TEST_SUITE_P(Cases, SampleOffer,
                         ::testing::Values(OfferCase{"first_start", true, true, false, false, true},
                                           OfferCase{"user_data_present", true, true, false, true, false},
                                           OfferCase{"own_home_folder", true, true, true, false, false},
                                           OfferCase{"not_installed", false, false, false, false, false},
                                           OfferCase{"samples_missing", true, false, false, false, false}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) {
                             return std::string(info.param.name);
                         });

// Creating the folder from the two samples writes a type table naming both games, with two special
// numbers for slot 1, plus non-empty draw files for slots 0 and 1. After that the folder no longer
// counts as new.
TEST(SampleFolder, AcceptingTheOfferFillsTheTwoGamesAndKeepsAnExistingFolder) {
    TempDir dir;
    const fs::path samples(QORVEL_SAMPLE_DIR);
    const fs::path folder = dir / "data" / "qorvel";
    ASSERT_TRUE(testing::succeeded(createSampleFolder(folder, samples / "ssq.txt", samples / "dlt.txt")));

    Workspace ws;
    ws.programFolder = folder;
    ASSERT_TRUE(testing::succeeded(ws.loadTypes()));
    EXPECT_EQ(ws.types.slots[0].name, "双色球");
    EXPECT_EQ(ws.types.slots[1].name, "超级大乐透");
    EXPECT_EQ(ws.types.slots[1].specialCount, 2);
    EXPECT_GT(fs::file_size(drawFilePath(folder, 0)), 0u);
    EXPECT_GT(fs::file_size(drawFilePath(folder, 1)), 0u);
    EXPECT_FALSE(isFirstStart(folder));

    // A second run (an upgrade, a second start) leaves what the user has alone.
    const auto before = fs::last_write_time(drawFilePath(folder, 0));
    ASSERT_TRUE(testing::succeeded(createSampleFolder(folder, samples / "ssq.txt", samples / "dlt.txt")));
    EXPECT_EQ(fs::last_write_time(drawFilePath(folder, 0)), before);
}

// The error must name the missing file, and no type table may be left behind, so the folder still
// counts as new.
TEST(SampleFolder, AMissingSampleWritesNoTypeTable) {
    TempDir dir;
    const fs::path samples(QORVEL_SAMPLE_DIR);
    const std::string error =
        createSampleFolder(dir / "data", samples / "ssq.txt", dir / "missing.txt").error();
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
    EXPECT_TRUE(isFirstStart(dir / "data"));
}

}  // namespace
}  // namespace qorvel
