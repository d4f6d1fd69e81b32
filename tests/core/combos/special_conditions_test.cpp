/*
 * Tests saving and loading of the special-number condition files and the rules of the in-memory
 * condition sets. Saved files are read back as raw bytes through intAt and doubleAt, which address
 * a field by 1-based record id and byte offset, so the on-disk layout is pinned down as well as
 * the round trip. Load tests start from a set that differs from the saved one, to show that a load
 * replaces or resets fields rather than merging them. The last test covers custom-condition
 * limits, enabling rules, reset values and picker ranges derived from TypeParams.
 */
#include "core/combos/special_conditions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "core/text/file_io.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

// Five main numbers up to 35 and two specials up to 12; fields not set here keep their defaults.
TypeParams twoOf12() {
    TypeParams p;
    p.mainCount = 5;
    p.mainTo = 35;
    p.specialCount = 2;
    p.specialTo = 12;
    return p;
}

// Little-endian int32 and float64 at a record's field.
int32_t intAt(const std::string& bytes, int id, int offset) {
    // Walks the four bytes from the highest address down and shifts earlier results left, so byte
    // 0 ends up least significant. For example, bytes 01 00 00 00 give 1.
    uint32_t v = 0;
    for (int b = 3; b >= 0; --b)
        v = (v << 8) | static_cast<unsigned char>(
                           bytes[static_cast<std::size_t>((id - 1) * kConditionRecordBytes + offset + b)]);
    return static_cast<int32_t>(v);
}

double doubleAt(const std::string& bytes, int id, int offset) {
    double d;
    // Copies eight bytes in host byte order, with no conversion.
    std::memcpy(&d, bytes.data() + (id - 1) * kConditionRecordBytes + offset, sizeof d);
    return d;
}

BlueConditionSet sampleBlue() {
    BlueConditionSet b;
    // reset() comes first so that every id not assigned below holds its reset value. The brace
    // fields are, in order: enabled, choice index, values, lower bound, upper bound and tolerant
    // flag.
    b.reset();
    *b.condition(2) = {true, 1, {}, {}, {}, true};           // 合数, tolerant
    *b.condition(5) = {true, -1, {0, 3}, {}, {}, false};     // 除四余数 0, 3
    *b.condition(8) = {true, -1, {2, 9, 30}, {}, {}, true};  // 遗漏值
    *b.condition(12) = {true, -1, {}, 6.5, 9.25, false};     // 五期均值
    // Total tolerance is turned on with the range 1 to 2. The two custom entries differ in their
    // last flag, so both settings must survive a load.
    b.totalTolerance = {true, 1, 2};
    b.customOn = true;
    b.customs = {{"f_num1%3", {0, 2}, true}, {"f_num1zf", {1}, false}};
    return b;
}

ZoneConditionSet sampleZone(const TypeParams& p) {
    ZoneConditionSet z;
    // reset(p) fills the default lists and candidates for these params before some lists are
    // replaced.
    z.reset(p);
    z.lists[2] = {2, "f_num2", true, {4, 7, 11}, true};
    z.lists[7] = {7, "f_num1yl", true, {0, 1}, false};
    z.lists[4] = {4, "f_pd", true, {3}, false};  // hidden on the page, still kept by the file
    z.totalTolerance = {true, 0, 1};
    // Removing 12 from the candidates and making 3 a banker gives the zone test something to find
    // in those records.
    z.candidates[12] = false;
    z.bankers[3] = true;
    z.customs = {{"f_hz%2", {1}, false}};  // switch off: the list is still stored
    return z;
}

void expectSameBlue(const BlueConditionSet& a, const BlueConditionSet& b) {
    // Compares every condition id, so a load that fills only some ids shows up as a mismatch on
    // the rest.
    for (int id = 1; id <= kLastBlueConditionId; ++id)
        EXPECT_TRUE(*a.condition(id) == *b.condition(id)) << id;
    EXPECT_TRUE(a.totalTolerance == b.totalTolerance);
    EXPECT_EQ(a.customOn, b.customOn);
    EXPECT_TRUE(a.customs == b.customs);
}

void expectSameZone(const ZoneConditionSet& a, const ZoneConditionSet& b) {
    for (int id = 1; id <= kLastZoneConditionId; ++id) EXPECT_TRUE(a.lists[id] == b.lists[id]) << id;
    EXPECT_TRUE(a.totalTolerance == b.totalTolerance);
    EXPECT_EQ(a.candidates, b.candidates);
    EXPECT_EQ(a.bankers, b.bankers);
    EXPECT_EQ(a.customOn, b.customOn);
    EXPECT_TRUE(a.customs == b.customs);
}

TEST(SpecialConditionFile, BlueRoundTripAndFieldOffsets) {
    testing::TempDir dir;
    const TypeParams p = twoOf12();
    SpecialConditionFiles files;
    files.blue = sampleBlue();
    ASSERT_TRUE(testing::succeeded(saveSpecialConditions(files, SpecialFileKind::Blue, dir / "blue", p)));
    // Saving to a path with no extension writes blue.lzh.
    const std::string bytes = readFileBytes(dir / "blue.lzh").value_or("");
    // The file is always the full set of fixed-size records, which the load below reports as 200.
    ASSERT_EQ(bytes.size(), 1687400u);
    // Flags are stored as int32, -1 for true and 0 for false, as the enabled and tolerant fields
    // of records 1 and 2 show.
    EXPECT_EQ(intAt(bytes, 2, kEnabledOffset), -1);
    EXPECT_EQ(intAt(bytes, 2, kElementsOffset), 1) << "choice index of 合数";
    EXPECT_EQ(intAt(bytes, 2, kTolerantOffset), -1);
    EXPECT_EQ(intAt(bytes, 1, kEnabledOffset), 0);
    // A record stores its value count and then the values as consecutive int32s, so offset +8 is
    // the third value, 30.
    EXPECT_EQ(intAt(bytes, 8, kValueCountOffset), 3);
    EXPECT_EQ(intAt(bytes, 8, kValuesOffset + 8), 30);
    // Mean bounds are stored as doubles.
    EXPECT_EQ(doubleAt(bytes, 12, kLowerBoundOffset), 6.5);
    EXPECT_EQ(doubleAt(bytes, 12, kUpperBoundOffset), 9.25);
    // The tolerance record keeps its range as int32s from kElementsOffset, and the one at +4 is
    // the upper end, 2.
    EXPECT_EQ(intAt(bytes, kBlueToleranceId, kElementsOffset + 4), 2);
    // Record 150 holds the custom count, and each formula fills a record of its own from id 151 as
    // NUL-terminated text. The substring here starts at id 152, the second formula.
    EXPECT_EQ(intAt(bytes, 150, kCustomCountOffset), 2);
    EXPECT_EQ(bytes.substr(151 * static_cast<std::size_t>(kConditionRecordBytes), 9),
              std::string("f_num1zf\0", 9));

    SpecialConditionFiles other;
    // Condition 1 is enabled in memory but off in the file, so the comparison after the load shows
    // that the load overwrote it.
    other.blue.reset();
    *other.blue.condition(1) = {true, 0, {}, {}, {}, false};  // replaced by the load
    const Result<ConditionLoad> load =
        loadSpecialConditions(other, SpecialFileKind::Blue, dir / "blue.lzh", p);
    ASSERT_TRUE(testing::succeeded(load));
    // records counts the whole records read from the file.
    EXPECT_EQ(load->records, 200);
    expectSameBlue(other.blue, files.blue);
}

TEST(SpecialConditionFile, ZoneRoundTripKeepsExactlyTheStoredValues) {
    testing::TempDir dir;
    const TypeParams p = twoOf12();
    SpecialConditionFiles files;
    files.zone = sampleZone(p);
    // A path that already ends in .fzh is used as given.
    ASSERT_TRUE(testing::succeeded(saveSpecialConditions(files, SpecialFileKind::Zone, dir / "zone.fzh", p)));
    const std::string bytes = readFileBytes(dir / "zone.fzh").value_or("");
    ASSERT_EQ(bytes.size(), 1687400u);
    EXPECT_EQ(intAt(bytes, 2, kValueCountOffset), 3);
    EXPECT_EQ(intAt(bytes, 2, kValuesOffset + 4), 7);
    // The candidates record holds one int32 per number from kElementsOffset, set to the number
    // itself when it is a candidate. Slot 10 therefore holds 11, and slot 11 holds 0 because 12
    // was removed.
    EXPECT_EQ(intAt(bytes, kZoneCandidatesId, kElementsOffset + 4 * 10), 11);
    EXPECT_EQ(intAt(bytes, kZoneCandidatesId, kElementsOffset + 4 * 11), 0) << "12 is not a candidate";
    // Bankers use the same layout, so slot 2 holds 3.
    EXPECT_EQ(intAt(bytes, kZoneBankersId, kElementsOffset + 4 * 2), 3);

    SpecialConditionFiles other;
    other.zone.reset(p);
    // List 1 is enabled only in memory, so after the load it must be off, as in the file.
    other.zone.lists[1] = {1, "f_num1", true, {1}, false};
    ASSERT_TRUE(testing::succeeded(loadSpecialConditions(other, SpecialFileKind::Zone, dir / "zone.fzh", p)));
    expectSameZone(other.zone, files.zone);
    EXPECT_FALSE(other.zone.lists[1].enabled);
}

TEST(SpecialConditionFile, ExtensionRuleAndMissingFile) {
    testing::TempDir dir;
    const TypeParams p = twoOf12();
    SpecialConditionFiles files;
    files.blue = sampleBlue();
    // The blue kind keeps a name ending in .old unchanged, while the zone kind below appends .fzh
    // to b.lzh.
    ASSERT_TRUE(
        testing::succeeded(saveSpecialConditions(files, SpecialFileKind::Blue, dir / "a.lzh.old", p)));
    EXPECT_TRUE(std::filesystem::exists(dir / "a.lzh.old"));
    ASSERT_TRUE(testing::succeeded(saveSpecialConditions(files, SpecialFileKind::Zone, dir / "b.lzh", p)));
    EXPECT_TRUE(std::filesystem::exists(dir / "b.lzh.fzh"));

    const Result<ConditionLoad> load =
        loadSpecialConditions(files, SpecialFileKind::Blue, dir / "none.lzh", p);
    // A missing file fails the load and leaves the set as it was, so it still equals a fresh
    // sampleBlue().
    EXPECT_FALSE(load.ok());
    expectSameBlue(files.blue, sampleBlue());
}

TEST(SpecialConditionFile, TruncatedFileLoadsTheRecordsItHolds) {
    testing::TempDir dir;
    const TypeParams p = twoOf12();
    SpecialConditionFiles files;
    files.blue = sampleBlue();
    ASSERT_TRUE(testing::succeeded(saveSpecialConditions(files, SpecialFileKind::Blue, dir / "full.lzh", p)));
    const std::string bytes = readFileBytes(dir / "full.lzh").value_or("");
    // Eight whole records and part of the ninth: ids 1..8 load, the rest keep the reset.
    ASSERT_TRUE(testing::succeeded(
        writeFileAtomically(dir / "cut.lzh", bytes.substr(0, 8 * kConditionRecordBytes + 100))));

    SpecialConditionFiles other;
    // The target starts as sampleBlue(), so any reset value found after the load shows that the
    // load reset the set before reading.
    other.blue = sampleBlue();
    const Result<ConditionLoad> load =
        loadSpecialConditions(other, SpecialFileKind::Blue, dir / "cut.lzh", p);
    // Only whole records are counted, and the partial ninth record produces a warning. The result
    // is dereferenced without an ok() check.
    EXPECT_EQ(load->records, 8);
    EXPECT_FALSE(load->warning.empty());
    EXPECT_TRUE(other.blue.condition(2)->enabled);
    EXPECT_EQ(other.blue.condition(8)->values, (std::vector<int32_t>{2, 9, 30}));
    // Id 12, the tolerance record and the custom records lie past the cut. Their values come from
    // the reset, not from the sampleBlue() contents the set held before.
    EXPECT_FALSE(other.blue.condition(12)->enabled);
    EXPECT_FALSE(other.blue.totalTolerance.enabled);
    EXPECT_TRUE(other.blue.customs.empty());
}

TEST(SpecialConditionFile, ForeignBytesNeverCrashAndAreClipped) {
    testing::TempDir dir;
    const TypeParams p = twoOf12();
    // A fixed seed makes the junk identical on every run.
    std::mt19937 random(5);
    // The junk has the full file size, so every record is read.
    std::string junk(kSpecialConditionRecords * static_cast<std::size_t>(kConditionRecordBytes), '\0');
    for (char& c : junk) c = static_cast<char>(random() & 0xFF);
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "junk.lzh", junk)));
    SpecialConditionFiles files;
    // The same bytes are loaded as both kinds into one SpecialConditionFiles, and each load must
    // accept all 200 records.
    for (const SpecialFileKind kind : {SpecialFileKind::Blue, SpecialFileKind::Zone}) {
        const Result<ConditionLoad> load = loadSpecialConditions(files, kind, dir / "junk.lzh", p);
        EXPECT_EQ(load->records, 200);
    }
    // Loaded values are clamped to their ranges. Choices for ids 1 to 3 fall in -1..1, the custom
    // count stays within the limit, the tolerance end stays within kBlueToleranceMax, and zone
    // candidates stay inside the 1..12 special range.
    for (int id = 1; id <= 3; ++id) EXPECT_GE(files.blue.condition(id)->choice, -1);
    for (int id = 1; id <= 3; ++id) EXPECT_LE(files.blue.condition(id)->choice, 1);
    EXPECT_LE(files.blue.customs.size(), static_cast<std::size_t>(kMaxSpecialCustomConditions));
    EXPECT_LE(files.blue.totalTolerance.to, kBlueToleranceMax);
    for (int n = 13; n <= kMaxSpecialNumber; ++n)
        EXPECT_FALSE(files.zone.candidates[n]) << "outside the range";
}

TEST(SpecialConditionSets, LimitsResetsAndMessages) {
    BlueConditionSet blue;
    blue.reset();
    // Formulas are trimmed when added, so the padded text is stored as f_num1, and identical
    // entries are accepted until the limit is reached.
    for (int k = 0; k < kMaxSpecialCustomConditions; ++k)
        ASSERT_TRUE(blue.addCustom({" f_num1 ", {1}, false}).added);
    EXPECT_EQ(blue.customs.front().formula, "f_num1");
    // One entry beyond the limit is refused with kSpecialCustomLimitMessage. A formula made only
    // of spaces is refused too.
    const AddResult over = blue.addCustom({"f_num1", {1}, false});
    EXPECT_FALSE(over.added);
    EXPECT_EQ(over.message, kSpecialCustomLimitMessage);
    EXPECT_FALSE(blue.addCustom({"   ", {1}, false}).added);

    *blue.condition(9) = {true, -1, {}, 1.0, 2.0, true};
    // Disabling a condition also clears its lower bound and tolerant flag, not just the enabled
    // flag.
    blue.setEnabled(9, false);
    EXPECT_FALSE(blue.condition(9)->lower.has_value());
    EXPECT_FALSE(blue.condition(9)->tolerant);
    blue.setEnabled(10, true);
    blue.condition(10)->lower = 4.0;
    // Condition 10 has a lower bound but no upper bound, so missingMeanBound returns the
    // missing-range message for that mean condition.
    EXPECT_EQ(missingMeanBound(blue), "三期均值还未确定范围");

    const TypeParams p = twoOf12();
    ZoneConditionSet zone;
    zone.reset(p);
    // After reset, the candidates are true for exactly the special range 1..12 and false for 0 and
    // every number above it.
    for (int n = 0; n <= kMaxSpecialNumber; ++n) EXPECT_EQ(zone.candidates[n], n >= 1 && n <= 12) << n;
    EXPECT_EQ(zone.lists[5].indicatorCode, "f_hz");

    // Picker ranges of the special-zone conditions for 1..12.
    struct Range {
        int id, from, to;
    };
    // The ranges are computed from the params. For a pair from 1..12, list 1 runs 1..11, list 2
    // runs 2..12, and the sum (list 5) runs 3..23, that is, from 1+2 up to 11+12.
    for (const Range r : {Range{1, 1, 11}, Range{2, 2, 12}, Range{3, 1, 12}, Range{5, 3, 23}, Range{6, 1, 11},
                          Range{7, 0, 145}}) {
        const ZoneConditionInfo* info = findZoneCondition(r.id);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->from.at(p), r.from) << r.id;
        EXPECT_EQ(info->to.at(p), r.to) << r.id;
    }
    EXPECT_EQ(findBlueCondition(7)->to.at(p), 12);
}

}  // namespace
}  // namespace qorvel
