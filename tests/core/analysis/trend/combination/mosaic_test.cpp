// 指标拼图: reading mosaic lines and files (GBK and UTF-8), writing them back, the file name's ending and
// the mosaic table with its empty columns and its stop at a failing formula.
#include "core/analysis/trend/combination/mosaic.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "tests/core/engine/engine_test_support.h"
#include "tests/core/test_support.h"
#include "tests/core/unreadable.h"

namespace qorvel {
namespace {

TEST(MosaicLines, FormulaAndCaption) {
    struct Case {
        const char* line;
        MosaicEntry entry;
    } cases[] = {
        {"z_hz 和值", {"z_hz", "和值"}},
        {"z_hz", {"z_hz", "z_hz"}},
        {"z_hz    ", {"z_hz", "z_hz"}},        // only blanks after the formula: a formula alone
        {"z_hz  和 值  ", {"z_hz", "和 值"}},  // the caption keeps its inner blanks
        {" 空列", {"", "空列"}},               // a blank first: a caption alone, an empty column
        {"   备注 一", {"", "备注 一"}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseMosaicLine(c.line), c.entry) << c.line;
    EXPECT_EQ(mosaicLine({"z_hz", "和值"}), "z_hz 和值");
    EXPECT_EQ(mosaicLine({"", "空列"}), " 空列");
    EXPECT_EQ(parseMosaicLines({"z_num1 一\r", "", "  ", " 空"}),
              (std::vector<MosaicEntry>{{"z_num1", "一"}, {"", "空"}}));
}

TEST(MosaicFiles, ReadBothEncodingsAndWriteGbk) {
    testing::TempDir dir;
    std::ofstream(dir / "gbk.zbz", std::ios::binary) << utf8ToGbk("z_hz 和值\r\n 空列\r\n\r\n");
    std::ofstream(dir / "utf8.zbz", std::ios::binary) << "\xEF\xBB\xBFz_hz 和值\n 空列\n";
    const std::vector<MosaicEntry> wanted = {{"z_hz", "和值"}, {"", "空列"}};
    for (const char* name : {"gbk.zbz", "utf8.zbz"}) {
        const Result<std::vector<MosaicEntry>> read = readMosaicFile(dir / name);
        ASSERT_TRUE(testing::succeeded(read)) << name;
        EXPECT_EQ(*read, wanted) << name;
    }
    const Result<std::vector<MosaicEntry>> missing = readMosaicFile(dir / "none.zbz");
    ASSERT_TRUE(testing::succeeded(missing));
    EXPECT_TRUE(missing->empty());

    ASSERT_TRUE(testing::succeeded(writeMosaicFile(dir / "database" / "zbzh.zbz", wanted)));
    std::ifstream in(dir / "database" / "zbzh.zbz", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, utf8ToGbk("z_hz 和值\r\n 空列\r\n"));
}

// A file that exists but cannot be read, or may not be written, is reported by name and left as it is.
TEST(MosaicFiles, UnreadableAndReadOnlyFilesAreReportedAndLeftAlone) {
    testing::TempDir dir;
    const std::filesystem::path readOnly = dir / "readonly.zbz";
    for (const testing::Unreadable kind : testing::kUnreadableKinds) {
        const std::filesystem::path path = dir / ("unreadable" + std::to_string(int(kind)) + ".zbz");
        testing::makeUnreadable(path, kind);
        EXPECT_EQ(readMosaicFile(path).error(), "无法读取文件: " + path.string());
        EXPECT_TRUE(testing::stillUnreadable(path, kind));
    }

    ASSERT_TRUE(testing::succeeded(writeMosaicFile(readOnly, {{"z_hz", "和值"}})));
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    EXPECT_EQ(writeMosaicFile(readOnly, {{"z_ws", "尾数"}}).error(),
              "文件只读，不能写入 " + readOnly.string());
    EXPECT_EQ(*readFileBytes(readOnly), utf8ToGbk("z_hz 和值\r\n"));
}

TEST(MosaicFiles, ExtensionAppendedOnlyWhenMissing) {
    EXPECT_EQ(withMosaicExtension("save/a"), "save/a.zbz");
    EXPECT_EQ(withMosaicExtension("save/a.zbz"), "save/a.zbz");
}

TEST(MosaicTable, ColumnsPerEntryAndStopAtAFailingFormula) {
    auto ws = testing::workspaceWith({{2020001, 1, 5, 6, 12, 20, 33, 7},
                                      {2020002, 2, 4, 10, 12, 22, 32, 16},
                                      {2020003, 3, 4, 10, 12, 22, 32, 16}});
    const ComboTable t = buildMosaicTable(*ws, {{"z_num1", "首号"}, {"", "空列"}, {"z_hz", "和值"}}, 2, 3);
    EXPECT_EQ(t.header, (std::vector<std::string>{"期数", "开奖号", "首号", "空列", "和值"}));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{"2020002", "02 04 10 12 22 32-16", "2", "", "82"}));
    EXPECT_TRUE(t.error.empty());

    const ComboTable failed = buildMosaicTable(*ws, {{"z_num1", "首号"}, {"6/(z_num1-3)", "商"}}, 1, 3);
    EXPECT_EQ(failed.rows.size(), 2u);
    EXPECT_EQ(failed.error.rfind("公式有误:", 0), 0u) << failed.error;
    EXPECT_EQ(buildMosaicTable(*ws, {}, 1, 3).rows[2],
              (std::vector<std::string>{"2020003", "03 04 10 12 22 32-16"}));
}

}  // namespace
}  // namespace qorvel
