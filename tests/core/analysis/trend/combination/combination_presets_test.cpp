// The preset lists of the combination views: a preset line's codes, the editor's line and its split, and
// the files (a missing one created empty, lines kept in order).
#include "core/analysis/trend/combination/combination_presets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "tests/core/test_support.h"
#include "tests/core/unreadable.h"

namespace qorvel {
namespace {

TEST(Presets, CodesOfALine) {
    struct Case {
        const char* line;
        std::vector<std::string> codes;
    } cases[] = {
        {"前三尾 z_num1_w z_num2_w z_num3_w", {"z_num1_w", "z_num2_w", "z_num3_w"}},
        {"前三尾        z_num1_w   z_num2_w z_num3_w  ", {"z_num1_w", "z_num2_w", "z_num3_w"}},
        {"空", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(presetCodes(c.line), c.codes) << c.line;
}

TEST(Presets, EditorLines) {
    EXPECT_EQ(presetLine("和值组", "z_hz z_ws"), "和值组        z_hz z_ws");
    EXPECT_EQ(splitPresetLine("和值组        z_hz z_ws"),
              (std::pair<std::string, std::string>{"和值组", "z_hz z_ws"}));
    EXPECT_EQ(splitPresetLine("独名"), (std::pair<std::string, std::string>{"独名", ""}));
}

TEST(Presets, FilesAreCreatedAndRewritten) {
    testing::TempDir dir;
    const auto path = dir / "save" / "zbzhxt.txt";
    const Result<std::vector<std::string>> first = readPresetFile(path);
    ASSERT_TRUE(testing::succeeded(first));
    EXPECT_TRUE(first->empty());
    EXPECT_TRUE(std::filesystem::exists(path));

    ASSERT_TRUE(testing::succeeded(
        writePresetFile(path, {"前三尾        z_num1_w z_num2_w z_num3_w", "和值        z_hz z_ws"})));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, utf8ToGbk("前三尾        z_num1_w z_num2_w z_num3_w\r\n和值        z_hz z_ws\r\n"));
    EXPECT_EQ(readPresetFile(path)->size(), 2u);
}

// A file that exists but cannot be read is reported by name and never replaced by an empty one; a file
// made read-only is not rewritten.
TEST(Presets, UnreadableAndReadOnlyFilesAreReportedAndLeftAlone) {
    testing::TempDir dir;
    const std::filesystem::path readOnly = dir / "save" / "zbzhxt.txt";
    for (const testing::Unreadable kind : testing::kUnreadableKinds) {
        const std::filesystem::path path = dir / "save" / ("zbzhfx" + std::to_string(int(kind)) + ".txt");
        testing::makeUnreadable(path, kind);
        EXPECT_EQ(readPresetFile(path).error(), "无法读取文件: " + path.string());
        EXPECT_TRUE(testing::stillUnreadable(path, kind));
    }

    ASSERT_TRUE(testing::succeeded(writePresetFile(readOnly, {"和值        z_hz"})));
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    EXPECT_EQ(writePresetFile(readOnly, {}).error(), "文件只读，不能写入 " + readOnly.string());
    EXPECT_EQ(readPresetFile(readOnly).value(), std::vector<std::string>{"和值        z_hz"});
}

}  // namespace
}  // namespace qorvel
