/*
 * Checks the text helpers: two-digit formatting, strict whole-number parsing, GBK conversion both
 * ways with replacement of bad bytes, truncation to whole characters, line splitting and joining,
 * whole-file reads and atomic writes with program-relative paths.
 */
#include <gtest/gtest.h>

#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "core/text/number_text.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

TEST(twoDigitText, PadsSingleDigits) {
    const std::pair<int, const char*> cases[] = {{7, "07"}, {0, "00"}, {12, "12"}, {100, "100"}, {-3, "-3"}};
    // Only a single digit gets a leading zero; three-digit and negative numbers come out as they
    // are.
    for (auto [n, text] : cases) EXPECT_EQ(twoDigitText(n), text) << n;
}

TEST(WholeNumber, AcceptsTrimmedDecimalsOnly) {
    EXPECT_EQ(parseWholeNumber(" 42 "), 42);
    EXPECT_EQ(parseWholeNumber("-7"), -7);
    EXPECT_EQ(parseWholeNumber("+7"), 7);
    // Refused here: empty or blank text, trailing garbage, a fraction, a value too large for 32
    // bits, a doubled sign and hexadecimal.
    for (const char* bad : {"", " ", "4x", "1.5", "99999999999", "--1", "0x10"})
        EXPECT_FALSE(parseWholeNumber(bad).has_value()) << bad;
}

TEST(Gbk, RoundTripsChineseText) {
    const std::string text = "双色球 红号 蓝号 ＂[＂";
    const std::string gbk = utf8ToGbk(text);
    EXPECT_EQ(gbk.substr(0, 2), "\xCB\xAB");  // 双
    EXPECT_EQ(gbkToUtf8(gbk), text);
}

TEST(Gbk, InvalidBytesAreReplacedNotFatal) {
    const std::string bad = std::string("ab\xFF") + "\xCB";  // invalid byte, then a truncated pair
    const std::string decoded = gbkToUtf8(bad);
    EXPECT_EQ(decoded.substr(0, 2), "ab");
    // A bad byte becomes U+FFFD, whose UTF-8 form is EF BF BD.
    EXPECT_NE(decoded.find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(utf8ToGbk("a\xC3"), "a?");  // truncated UTF-8
    EXPECT_EQ(utf8ToGbk("€"), "\x80");    // GBK's euro sign (CP936)
}

TEST(Gbk, TruncationKeepsWholeCharacters) {
    const std::string gbk = utf8ToGbk("a双色球");  // 1 + 6 bytes
    // Each Chinese character takes two GBK bytes after the one-byte 'a'. A limit of 4 or 3 keeps
    // 'a' and 双 (3 bytes) and drops the half of 色; a limit of 2 would split 双, so only 'a' is
    // left.
    EXPECT_EQ(truncateGbk(gbk, 4), utf8ToGbk("a双"));
    EXPECT_EQ(truncateGbk(gbk, 3), utf8ToGbk("a双"));
    EXPECT_EQ(truncateGbk(gbk, 2), "a");
}

TEST(GbkLines, SplitOnAnyLineEndAndJoinWithCrLf) {
    auto lines = readGbkLines(utf8ToGbk("一\r\n二\n\n三\r四"));
    // A lone carriage return ends a line too, and an empty line between two line ends is kept.
    EXPECT_EQ(lines, (std::vector<std::string>{"一", "二", "", "三", "四"}));
    // Every joined line, the last one included, ends with CRLF.
    EXPECT_EQ(joinGbkLines({"一", "b"}), utf8ToGbk("一") + "\r\nb\r\n");
    EXPECT_TRUE(readGbkLines("").empty());
}

TEST(ReadFile, AFolderOrAMissingFileReadsAsNothing) {
    testing::TempDir dir;
    EXPECT_EQ(readFileBytes(dir.path()).error(), "无法读取文件 " + dir.path().string());
    EXPECT_FALSE(readFileBytes(dir / "missing.txt").ok());
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "big.bin", std::string(200000, 'x'))));
    // The 200000-byte file must come back complete.
    EXPECT_EQ(readFileBytes(dir / "big.bin")->size(), 200000u) << "read in pieces, nothing lost";
}

TEST(AtomicWrite, ReplacesWholeFileAndCreatesFolders) {
    testing::TempDir dir;
    const auto file = dir / "a/b/c.txt";
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(file, "first")));
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(file, "2")));
    EXPECT_EQ(readFileBytes(file).value_or(""), "2");
    std::size_t entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir / "a/b")) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1u);  // no temporary file left behind
    // A Windows-style relative path with backslashes becomes a path below the given folder.
    EXPECT_EQ(programPath(dir.path(), "database\\cps.typ"), dir.path() / "database/cps.typ");
}

}  // namespace
}  // namespace qorvel
