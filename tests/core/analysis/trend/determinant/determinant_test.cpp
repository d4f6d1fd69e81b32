// Matrix files, cell texts, the regular and random orders and the determinant list file.
#include "core/analysis/trend/determinant/determinant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "core/workspace/workspace.h"
#include "tests/core/test_support.h"
#include "tests/core/unreadable.h"

namespace qorvel {
namespace {

// Each typed text is normalised and the result is turned into a value, with -1 for a text that
// gives none. A single digit gains a leading zero ("5" → "05") and "123" keeps only "23". "空"
// becomes "99", the same text matrixFileLines writes for kEmptyCell. An empty entry becomes "0",
// which still has no value, as do texts with letters or a mixed "1空".
TEST(DeterminantCells, NormalisedTexts) {
    struct Case {
        const char* typed;
        const char* normalised;
        int value;
    };
    const Case cases[] = {{"空", "99", 99}, {"5", "05", 5},   {"07", "07", 7},    {"123", "23", 23},
                          {"", "0", -1},    {"ab", "ab", -1}, {"1空", "1空", -1}, {"x9", "x9", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(normaliseCellText(c.typed), c.normalised) << c.typed;
        EXPECT_EQ(normalisedCellValue(normaliseCellText(c.typed)), c.value) << c.typed;
    }
}

TEST(DeterminantOrders, RandomOrderShufflesOnlyTheUsedCells) {
    const MatrixOrder order = randomOrder(3, 5, 12345);
    // A 3 × 5 matrix uses positions 1 to 15, so only the first 15 entries may be shuffled, and
    // sorted they must be exactly 1…15.
    std::vector<int> used(order.begin(), order.begin() + 15);
    std::sort(used.begin(), used.end());
    for (int p = 0; p < 15; ++p) EXPECT_EQ(used[static_cast<std::size_t>(p)], p + 1);
    // Positions past the used cells keep their regular value p + 1.
    for (int p = 15; p < kMatrixCells; ++p) EXPECT_EQ(order[static_cast<std::size_t>(p)], p + 1);
    // The same size and seed give the same order, so the shuffle is repeatable.
    EXPECT_EQ(order, randomOrder(3, 5, 12345));
    EXPECT_NE(order, regularOrder());
    // Over a whole 10 × 10 matrix the value 100 takes part.
    const MatrixOrder full = randomOrder(10, 10, 7);
    // A 10 × 10 matrix uses every position up to 100, so the value 100 must appear somewhere in
    // the shuffled order.
    EXPECT_NE(std::find(full.begin(), full.end(), 100), full.end());
}

// A matrix file given as its lines. On failure `error` is the start of the expected message, since
// the file reader appends the path after it. On success `firstCells` lists the order from position
// 1 onward. Positions it does not list are not checked.
struct ReadCase {
    const char* label;
    std::vector<std::string> lines;
    std::string error;  // empty: read
    int columns, rows;
    std::vector<int> firstCells;  // positions 1… after reading over a regular order
};

class MatrixFileReading : public ::testing::TestWithParam<ReadCase> {};

// The determinant starts with the name "before" and the regular order. A failed parse must leave
// both as they were, while a successful one takes the first line as the name.
TEST_P(MatrixFileReading, ReadsOverTheCurrentOrder) {
    const ReadCase& c = GetParam();
    Determinant d;
    d.name = "before";
    const Status parsed = parseMatrixLines(c.lines, d);
    if (!c.error.empty()) {
        // rfind with position 0 returns 0 only when the message begins with the expected text.
        EXPECT_EQ(parsed.error().rfind(c.error, 0), 0u) << parsed.error();
        EXPECT_EQ(d.name, "before");
        EXPECT_EQ(d.order, regularOrder());
        return;
    }
    ASSERT_TRUE(testing::succeeded(parsed));
    EXPECT_EQ(d.name, c.lines[0]);
    EXPECT_EQ(d.columns, c.columns);
    EXPECT_EQ(d.rows, c.rows);
    for (std::size_t p = 0; p < c.firstCells.size(); ++p)
        EXPECT_EQ(d.order[p], c.firstCells[p]) << "position " << p + 1;
}

const std::string kSizeError = "矩阵文件的列数和行数应为1到10的整数";

// Values fill the order from position 1 and may run across lines. Text after the number on a size
// line is ignored. Reading stops at the first word, so "30" after "x" is never read. Values are
// kept as bytes: 300 becomes 300 − 256 = 44 and -1 becomes 255. A file with fewer values than
// cells leaves the remaining positions at their regular values.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixFileReading,
    ::testing::Values(
        ReadCase{"plain", {"甲", "3", "2", "05 12 99 ", "01 02 03 "}, "", 3, 2, {5, 12, 99, 1, 2, 3, 7}},
        ReadCase{"rest of the size lines skipped", {"n", "2 columns", "1 row"}, "", 2, 1, {1, 2, 3}},
        ReadCase{"values across lines", {"n", "4", "1", "9", "8 7", "6"}, "", 4, 1, {9, 8, 7, 6, 5}},
        ReadCase{"stops at a word", {"n", "2", "2", "10 20 x 30"}, "", 2, 2, {10, 20, 3, 4}},
        ReadCase{"bytes", {"n", "2", "1", "300 -1"}, "", 2, 1, {44, 255, 3}},
        ReadCase{"short file keeps the rest", {"n", "5", "5", "25"}, "", 5, 5, {25, 2, 3}},
        ReadCase{"no columns", {"n"}, kSizeError, 0, 0, {}},
        ReadCase{"eleven columns", {"n", "11", "5"}, kSizeError, 0, 0, {}},
        ReadCase{"zero rows", {"n", "5", "0"}, kSizeError, 0, 0, {}},
        ReadCase{"words for sizes", {"n", "five", "5"}, kSizeError, 0, 0, {}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so every other
        // character of the label becomes '_'.
        std::string name;
        for (char ch : std::string(info.param.label))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(MatrixFiles, AtMostAHundredValuesAreRead) {
    std::vector<std::string> lines = {"n", "10", "10"};
    std::string values;
    // The 120 values are 0…49 repeated. The hundredth, v = 99, is 99 % 50 = 49 and lands at
    // position 100. The twenty values after it are not read.
    for (int v = 0; v < 120; ++v) values += std::to_string(v % 50) + " ";
    lines.push_back(values);
    Determinant d;
    ASSERT_TRUE(testing::succeeded(parseMatrixLines(lines, d)));
    EXPECT_EQ(d.order[99], 49);
}

TEST(MatrixFiles, WrittenInGbkAndReadBack) {
    testing::TempDir dir;
    Determinant d;
    d.name = "我的矩阵";
    d.columns = 3;
    d.rows = 2;
    d.order[0] = 5;
    d.order[1] = 12;
    d.order[2] = kEmptyCell;
    // The name, columns and rows come first, followed by one line per row of two-digit values,
    // each with a space after it. kEmptyCell is written as "99". The second row shows regular
    // positions 4 to 6.
    EXPECT_EQ(matrixFileLines(d), (std::vector<std::string>{"我的矩阵", "3", "2", "05 12 99 ", "04 05 06 "}));
    ASSERT_TRUE(testing::succeeded(writeMatrixFile(dir / "m.jz", d)));
    // GBK stores each of the four characters of the name in two bytes, so the first 8 bytes are
    // the name alone.
    EXPECT_EQ(readFileBytes(dir / "m.jz")->substr(0, 8), utf8ToGbk("我的矩阵"));
    Determinant back;
    ASSERT_TRUE(testing::succeeded(readMatrixFile(dir / "m.jz", back)));
    EXPECT_EQ(back.name, d.name);
    EXPECT_EQ(back.order, d.order);
    // A file saved by a UTF-8 editor is read too.
    std::ofstream(dir / "u.jz") << "统一码\n2\n1\n07 08\n";
    // The same reader also takes a name stored as UTF-8.
    ASSERT_TRUE(testing::succeeded(readMatrixFile(dir / "u.jz", back)));
    EXPECT_EQ(back.name, "统一码");
    EXPECT_FALSE(readMatrixFile(dir / "missing.jz", back).ok());
}

// Each way a matrix file fails to be read gives the text the user is shown, naming the file, and leaves
// the determinant it was to be read over as it was.
TEST(MatrixFiles, AFileThatCannotBeTakenIsReportedAndChangesNothing) {
    testing::TempDir dir;
    const std::filesystem::path missing = dir / "missing.jz", folder = dir / "folder.jz",
                                loop = dir / "loop.jz", size = dir / "size.jz";
    // A folder and a link loop stand at paths that exist but cannot be read as files.
    testing::makeUnreadable(folder, testing::Unreadable::Folder);
    testing::makeUnreadable(loop, testing::Unreadable::LinkLoop);
    // Eleven columns is outside the allowed 1 to 10.
    std::ofstream(size) << "n\n11\n5\n01 02\n";
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {missing, "无法读取矩阵文件：" + missing.string()},
        {folder, "无法读取矩阵文件：" + folder.string()},
        {loop, "无法读取矩阵文件：" + loop.string()},
        {size, "矩阵文件的列数和行数应为1到10的整数：" + size.string()},
    };
    for (const auto& [path, message] : cases) {
        Determinant d;
        d.name = "before";
        EXPECT_EQ(readMatrixFile(path, d).error(), message);
        EXPECT_EQ(d.name, "before") << path;
        // Five columns is the default Determinant's, so none of the failures changed the size.
        EXPECT_EQ(d.columns, 5) << path;
        EXPECT_EQ(d.order, regularOrder()) << path;
    }
}

// A file made read-only is not written over: the save says so and the file keeps what it held.
TEST(MatrixFiles, SavesOverReadOnlyFilesAreRefusedAndReported) {
    testing::TempDir dir;
    Workspace ws;
    ws.programFolder = dir.path();
    const std::filesystem::path matrix = dir / "m.jz", list = dir / "save" / "hnssort.txt";
    ASSERT_TRUE(testing::succeeded(writeMatrixFile(matrix, Determinant{})));
    ASSERT_TRUE(testing::succeeded(writeDeterminantList(ws, {"一号"})));
    const std::string matrixBefore = *readFileBytes(matrix), listBefore = *readFileBytes(list);
    // Only read permissions remain, so both writes below must be refused.
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
    std::filesystem::permissions(matrix, readOnly);
    std::filesystem::permissions(list, readOnly);
    Determinant d;
    d.name = "新的";
    EXPECT_EQ(writeMatrixFile(matrix, d).error(), "文件只读，不能写入 " + matrix.string());
    EXPECT_EQ(writeDeterminantList(ws, {"二号"}).error(), "文件只读，不能写入 " + list.string());
    EXPECT_EQ(*readFileBytes(matrix), matrixBefore);
    EXPECT_EQ(*readFileBytes(list), listBefore);
}

TEST(DeterminantList, CreatedWhenMissingAndLeftAloneWhenUnreadable) {
    testing::TempDir dir;
    Workspace ws;
    ws.programFolder = dir.path();
    // With no list file in the folder, loading creates one holding the eleven default names and
    // returns them.
    Result<std::vector<std::string>> list = loadDeterminantList(ws);
    ASSERT_TRUE(testing::succeeded(list));
    ASSERT_EQ(list->size(), 11u);
    EXPECT_EQ((*list)[0], "常规行列式");
    EXPECT_EQ((*list)[10], "内置行列式10");
    EXPECT_EQ(readGbkLines(*readFileBytes(dir / "save" / "hnssort.txt")), *list);

    std::vector<std::string> names(list->begin() + 1, list->end());
    names[2] = "三号";
    // Only the ten names after the first entry are written. "常规行列式" stays first on loading, which
    // shifts names[2] to index 3.
    ASSERT_TRUE(testing::succeeded(writeDeterminantList(ws, names)));
    EXPECT_EQ(loadDeterminantList(ws).value()[3], "三号");

    // A file that exists but cannot be read is reported, and nothing is written over it.
    const std::filesystem::path path = dir / "save" / "hnssort.txt";
    // The path is cleared before each kind is created, so every pass starts from nothing. The load
    // must report the path and must not replace what stands there.
    for (const testing::Unreadable kind : testing::kUnreadableKinds) {
        std::filesystem::remove_all(path);
        testing::makeUnreadable(path, kind);
        list = loadDeterminantList(ws);
        EXPECT_EQ(list.error(), "无法读取行列式列表：" + path.string());
        EXPECT_TRUE(testing::stillUnreadable(path, kind));
    }
}

// A missing list that cannot be written (a file stands where its folder belongs) is reported; the caller
// then works with the defaults.
TEST(DeterminantList, AMissingListThatCannotBeCreatedIsReported) {
    testing::TempDir dir;
    Workspace ws;
    ws.programFolder = dir.path();
    // A plain file named "save" blocks creation of the folder the list needs.
    std::ofstream(dir / "save") << "not a folder";
    const std::filesystem::path list = dir / "save" / "hnssort.txt";
    // The missing list cannot be created, so the load fails with the write error, and the blocking
    // file keeps its text.
    EXPECT_EQ(loadDeterminantList(ws).error(), "写入文件失败 " + list.string());
    EXPECT_EQ(*readFileBytes(dir / "save"), "not a folder");
}

}  // namespace
}  // namespace qorvel
