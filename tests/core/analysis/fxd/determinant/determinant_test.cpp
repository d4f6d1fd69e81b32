// Matrix files, cell texts, the regular and random orders and the determinant list file.
#include "analysis/fxd/determinant/determinant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "test_support.h"
#include "text/file_io.h"
#include "text/gbk.h"
#include "workspace/workspace.h"

namespace qorvel {
namespace {

// A single digit is padded to two (5 → 05), a longer number keeps its last two digits (123 → 23),
// 空 becomes 99, empty text becomes 0, and other text is kept as typed. normalisedCellValue gives
// -1 for that 0 and for anything not wholly digits.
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

// randomOrder(3, 5, seed) shuffles only the first 3 × 5 = 15 positions among themselves, so sorted
// they read 1..15. Positions 16 onward keep their regular value p + 1, and the same seed gives the
// same order.
TEST(DeterminantOrders, RandomOrderShufflesOnlyTheUsedCells) {
    const MatrixOrder order = randomOrder(3, 5, 12345);
    std::vector<int> used(order.begin(), order.begin() + 15);
    std::sort(used.begin(), used.end());
    for (int p = 0; p < 15; ++p) EXPECT_EQ(used[static_cast<std::size_t>(p)], p + 1);
    for (int p = 15; p < kMatrixCells; ++p) EXPECT_EQ(order[static_cast<std::size_t>(p)], p + 1);
    EXPECT_EQ(order, randomOrder(3, 5, 12345));
    EXPECT_NE(order, regularOrder());
    // Over a whole 10 × 10 matrix the value 100 takes part.
    const MatrixOrder full = randomOrder(10, 10, 7);
    EXPECT_NE(std::find(full.begin(), full.end(), 100), full.end());
}

// One matrix-file case: the lines, the expected error prefix, and the size and leading order
// positions expected after a successful read.
struct ReadCase {
    const char* label;
    std::vector<std::string> lines;
    std::string error;  // empty: read
    int columns, rows;
    std::vector<int> firstCells;  // positions 1… after reading over a regular order
};

class MatrixFileReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MatrixFileReading, ReadsOverTheCurrentOrder) {
    const ReadCase& c = GetParam();
    Determinant d;
    d.name = "before";
    const std::string error = parseMatrixLines(c.lines, d);
    if (!c.error.empty()) {
        // rfind(prefix, 0) == 0 means the error begins with the expected text. A failed read must
        // leave the name and the regular order untouched.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(d.name, "before");
        EXPECT_EQ(d.order, regularOrder());
        return;
    }
    ASSERT_EQ(error, "");
    EXPECT_EQ(d.name, c.lines[0]);
    EXPECT_EQ(d.columns, c.columns);
    EXPECT_EQ(d.rows, c.rows);
    for (std::size_t p = 0; p < c.firstCells.size(); ++p)
        EXPECT_EQ(d.order[p], c.firstCells[p]) << "position " << p + 1;
}

const std::string kSizeError = "矩阵文件的列数和行数应为1到10的整数";

// In plain, 05 12 99 01 02 03 fill positions 1 to 6 and position 7 keeps its regular 7. In bytes,
// 300 and -1 are stored as 44 and 255. A word ends the reading and the later positions keep their
// regular values, and text after a size number is ignored.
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
        // gtest parameter names may hold only letters, digits and underscores, so every other
        // character of the label becomes an underscore.
        std::string name;
        for (char ch : std::string(info.param.label))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(MatrixFiles, AtMostAHundredValuesAreRead) {
    std::vector<std::string> lines = {"n", "10", "10"};
    std::string values;
    // The values 0..49 repeat over 120 numbers. Position 100 holding 99 % 50 = 49 shows that the
    // hundredth value is the last one placed.
    for (int v = 0; v < 120; ++v) values += std::to_string(v % 50) + " ";
    lines.push_back(values);
    Determinant d;
    ASSERT_EQ(parseMatrixLines(lines, d), "");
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
    // Only positions 1 to 3 were set, so the second row writes the regular values 4, 5, 6, and
    // kEmptyCell is written as 99.
    EXPECT_EQ(matrixFileLines(d), (std::vector<std::string>{"我的矩阵", "3", "2", "05 12 99 ", "04 05 06 "}));
    ASSERT_EQ(writeMatrixFile(dir / "m.jz", d), "");
    // The name is written in GBK, two bytes for each of its four characters, so the first 8 bytes
    // are the encoded name.
    EXPECT_EQ(readFileBytes(dir / "m.jz")->substr(0, 8), utf8ToGbk("我的矩阵"));
    Determinant back;
    ASSERT_EQ(readMatrixFile(dir / "m.jz", back), "");
    EXPECT_EQ(back.name, d.name);
    EXPECT_EQ(back.order, d.order);
    // A file saved by a UTF-8 editor is read too.
    std::ofstream(dir / "u.jz") << "统一码\n2\n1\n07 08\n";
    ASSERT_EQ(readMatrixFile(dir / "u.jz", back), "");
    EXPECT_EQ(back.name, "统一码");
    EXPECT_NE(readMatrixFile(dir / "missing.jz", back), "");
}

TEST(DeterminantList, CreatedWhenMissingAndLeftAloneWhenUnreadable) {
    testing::TempDir dir;
    Workspace ws;
    ws.ProgramFolder = dir.path();
    DeterminantList list = loadDeterminantList(ws);
    EXPECT_EQ(list.error, "");
    // A missing list is written to save/hnssort.txt in GBK with eleven names: the regular
    // determinant first, then ten built-in ones.
    ASSERT_EQ(list.names.size(), 11u);
    EXPECT_EQ(list.names[0], "常规行列式");
    EXPECT_EQ(list.names[10], "内置行列式10");
    EXPECT_EQ(readGbkLines(*readFileBytes(dir / "save" / "hnssort.txt")), list.names);

    // writeDeterminantList takes the names without the first entry and loading puts it back in
    // front, so names[2] comes back at index 3.
    std::vector<std::string> names(list.names.begin() + 1, list.names.end());
    names[2] = "三号";
    ASSERT_EQ(writeDeterminantList(ws, names), "");
    EXPECT_EQ(loadDeterminantList(ws).names[3], "三号");

    // A folder where the file should be cannot be read: reported, and nothing is written over it.
    std::filesystem::remove(dir / "save" / "hnssort.txt");
    std::filesystem::create_directories(dir / "save" / "hnssort.txt");
    list = loadDeterminantList(ws);
    EXPECT_NE(list.error, "");
    // The defaults are still returned in memory, and the directory is not replaced by a file.
    EXPECT_EQ(list.names, defaultDeterminantList());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "save" / "hnssort.txt"));
}

}  // namespace
}  // namespace qorvel
