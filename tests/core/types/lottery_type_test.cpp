/*
 * Checks the lottery type table, stored as 21 fixed records of 162 bytes: the default file made
 * when none exists, the exact byte layout of a record, name truncation, damaged length bytes, the
 * label rule, parameter derivation and zone bounds. It also checks how a Workspace creates,
 * refuses and copies its data files.
 */
#include "core/types/lottery_type.h"

#include <gtest/gtest.h>

#include "core/text/file_io.h"
#include "core/text/gbk.h"
#include "core/workspace/workspace.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

using testing::TempDir;

TEST(LotteryTypes, MissingFileIsCreatedWith21DefaultSlots) {
    TempDir dir;
    const Result<LotteryTypeTable> loaded = loadLotteryTypes(dir / "database/cps.typ");
    ASSERT_TRUE(testing::succeeded(loaded));
    const LotteryTypeTable& table = *loaded;
    auto bytes = readFileBytes(dir / "database/cps.typ");
    ASSERT_TRUE(bytes);
    // 21 records of 162 bytes make 3402 bytes.
    ASSERT_EQ(bytes->size(), 21u * 162u);
    for (int n = 0; n < kTypeSlots; ++n) {
        const auto& t = table.slots[n];
        EXPECT_EQ(t.name, "自定义彩种" + std::to_string(n));
        EXPECT_EQ(t.mainCount, 6);
        EXPECT_EQ(t.mainFrom, 1);
        EXPECT_EQ(t.mainTo, 33);
        EXPECT_EQ(t.specialCount, 1);
        EXPECT_EQ(t.specialFrom, 1);
        EXPECT_EQ(t.specialTo, 16);
        EXPECT_EQ(t.hasSpecial, 1);
        EXPECT_EQ(t.typeKind, 1);
        EXPECT_EQ(t.mainLabel, "");
    }
}

TEST(LotteryTypes, RecordLayoutIsByteExact) {
    LotteryType t;
    t.name = "双色球";
    t.mainCount = 5;
    t.mainFrom = 2;
    t.mainTo = 35;
    t.specialCount = 2;
    t.specialFrom = 3;
    t.specialTo = 12;
    t.hasSpecial = 1;
    t.typeKind = 0;
    t.mainLabel = "红号";
    t.specialLabel = "蓝号";
    std::string rec = encodeTypeRecord(t, 7);
    ASSERT_EQ(rec.size(), 162u);
    // Byte 0 holds the start type passed to encodeTypeRecord and byte 1 the name's GBK length,
    // with the name itself from byte 2. Bytes 52..59 hold the eight small numbers in field order.
    // The main label's length sits at byte 60 with its text from 61, and the special label's
    // length at 111 with its text from 112.
    EXPECT_EQ(rec[0], 7);
    const std::string gbkName = utf8ToGbk("双色球");
    ASSERT_EQ(gbkName.size(), 6u);
    EXPECT_EQ(rec[1], 6);
    EXPECT_EQ(rec.substr(2, 6), gbkName);
    const unsigned char numbers[] = {5, 2, 35, 2, 3, 12, 1, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<unsigned char>(rec[52 + i]), numbers[i]) << i;
    EXPECT_EQ(rec[60], 4);
    EXPECT_EQ(rec.substr(61, 4), utf8ToGbk("红号"));
    EXPECT_EQ(rec[111], 4);
    EXPECT_EQ(rec.substr(112, 4), utf8ToGbk("蓝号"));
    EXPECT_EQ(decodeTypeRecord(rec), t);
}

TEST(LotteryTypes, SaveWritesStartTypeIntoEveryRecordAndTruncatesNames) {
    TempDir dir;
    auto table = defaultLotteryTypeTable();
    table.startType = 3;
    // The twelve Chinese characters take 24 GBK bytes, so the name is 54 bytes long.
    table.slots[4].name = std::string(30, 'a') + "中文名字很长很长很长很长";  // 30 + 24 GBK bytes
    ASSERT_TRUE(testing::succeeded(saveLotteryTypes(dir / "cps.typ", table)));
    auto bytes = readFileBytes(dir / "cps.typ");
    ASSERT_TRUE(bytes);
    // Every record's first byte carries the table's start type, not just the first record's.
    for (int n = 0; n < kTypeSlots; ++n) EXPECT_EQ((*bytes)[n * 162], 3);
    const Result<LotteryTypeTable> loaded = loadLotteryTypes(dir / "cps.typ");
    ASSERT_TRUE(testing::succeeded(loaded));
    const LotteryTypeTable& reread = *loaded;
    EXPECT_EQ(reread.startType, 3);
    // The name is cut to 50 bytes without splitting a character: 30 ASCII bytes plus 10 two-byte
    // characters.
    EXPECT_EQ(utf8ToGbk(reread.slots[4].name).size(), 50u);  // 30 + 10 whole characters
    EXPECT_EQ(reread.slots[4].name, std::string(30, 'a') + "中文名字很长很长很长");
}

TEST(LotteryTypes, ShortOrOversizedLengthBytesNeverReadPastTheRecord) {
    TempDir dir;
    std::string bytes = encodeTypeRecord(defaultLotteryType(0), 0);
    // A length byte of 255 would point past the record. The check below only requires the decoded
    // name to stay within 150 bytes.
    bytes[1] = static_cast<char>(0xFF);  // claims 255 bytes of name
    bytes += std::string(100, '\x01');   // and a partial second record
    ASSERT_TRUE(testing::succeeded(writeFileAtomically(dir / "cps.typ", bytes)));
    const Result<LotteryTypeTable> loaded = loadLotteryTypes(dir / "cps.typ");
    ASSERT_TRUE(testing::succeeded(loaded));
    const LotteryTypeTable& table = *loaded;
    EXPECT_LE(table.slots[0].name.size(), 150u);
    // The 100 extra bytes are less than one record, so slot 1 and the later slots keep their
    // default names.
    EXPECT_EQ(table.slots[1].name, "自定义彩种1");  // missing records keep their defaults
}

struct LabelCase {
    const char* name;
    const char* mainLabel;
    const char* specialLabel;
};

class LabelRule : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelRule, FollowsTheGameName) {
    LotteryType t;
    t.name = GetParam().name;
    applyLabelRule(t);
    EXPECT_EQ(t.mainLabel, GetParam().mainLabel);
    EXPECT_EQ(t.specialLabel, GetParam().specialLabel);
}

// Only the exact name 双色球 gets 红号/蓝号 and 超级大乐透 gets 主号/副号. Any other name, including 双色球 with a
// trailing space, gets 主号/特别号.
INSTANTIATE_TEST_SUITE_P(Cases, LabelRule,
                         ::testing::Values(LabelCase{"双色球", "红号", "蓝号"},
                                           LabelCase{"超级大乐透", "主号", "副号"},
                                           LabelCase{"自定义彩种0", "主号", "特别号"},
                                           LabelCase{"双色球 ", "主号", "特别号"}));

// With hasSpecial off, the special count survives at start-up and drops to 0 only when the second
// argument marks a type change.
TEST(LotteryTypes, TypeParamsDropSpecialCountOnlyAtATypeChange) {
    LotteryType t;
    t.hasSpecial = 0;
    t.specialCount = 2;
    auto atStart = typeParamsFrom(t, false);
    EXPECT_EQ(atStart.specialCount, 2);
    EXPECT_FALSE(atStart.hasSpecial);
    auto atChange = typeParamsFrom(t, true);
    EXPECT_EQ(atChange.specialCount, 0);
    EXPECT_FALSE(atChange.hasSpecial);
}

struct ZoneCase {
    int mainTo, zones;
    std::vector<int> bounds;
};

class ZoneBoundsCases : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneBoundsCases, LastZonesTakeTheRemainder) {
    const auto& c = GetParam();
    EXPECT_EQ(buildZoneBounds(c.mainTo).forCount(c.zones), c.bounds);
}

// The numbers split evenly and the last zones take one extra each. For 33 in 5 zones: 33 / 5 = 6
// remainder 3, giving 6, 6, 7, 7, 7. For 10 in 15 zones the base size is 0, so the first five
// zones are empty and the last ten hold one number each.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneBoundsCases,
    ::testing::Values(ZoneCase{33, 4, {0, 8, 16, 24, 33}}, ZoneCase{33, 5, {0, 6, 12, 19, 26, 33}},
                      ZoneCase{22, 3, {0, 7, 14, 22}}, ZoneCase{33, 2, {0, 16, 33}},
                      ZoneCase{10, 15, {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}));

TEST(LotteryTypes, ZoneOfFindsTheZoneOfANumber) {
    auto z = buildZoneBounds(33);
    // With three zones over 33 the bounds are 0, 11, 22, 33. An upper bound belongs to its zone,
    // zones count from 1, and a number past the last bound gets 0.
    EXPECT_EQ(z.zoneOf(3, 11), 1);
    EXPECT_EQ(z.zoneOf(3, 12), 2);
    EXPECT_EQ(z.zoneOf(3, 33), 3);
    EXPECT_EQ(z.zoneOf(3, 34), 0);
}

TEST(Workspace, FirstStartCreatesTypesAndDrawFile) {
    TempDir dir;
    Workspace ws;
    ws.programFolder = dir.path();
    ASSERT_TRUE(testing::succeeded(ws.loadTypes()));
    ws.applyCurrentType(false);
    ASSERT_TRUE(ws.openMainStore());
    EXPECT_TRUE(std::filesystem::exists(dir / "database/cps.typ"));
    EXPECT_TRUE(std::filesystem::exists(dir / "database/basedata0.rec"));
    // A newly created draw file holds a single row.
    EXPECT_EQ(ws.mainStore.count(), 1);
    EXPECT_EQ(ws.mainLabel(), "主号");
    EXPECT_EQ(ws.specialLabel(), "特别号");
    // The default type's 33 main numbers split into four zones as 8, 8, 8 and 9.
    EXPECT_EQ(ws.zones.forCount(4), (std::vector<int>{0, 8, 16, 24, 33}));
    EXPECT_EQ(ws.numberClasses.entries.size(), 8u);
    EXPECT_EQ(ws.numberClasses.entries[7].name, "除四余数");
    EXPECT_EQ(ws.numberClasses.entries[7].firstClass, 27);
}

TEST(Workspace, DataFilesThatAreFoldersAreReportedAndChangeNothing) {
    TempDir dir;
    // Folders stand where cps.typ and basedata0.rec would be, so both the load and the open must
    // fail and the folders must stay.
    std::filesystem::create_directories(dir / "database/cps.typ");
    std::filesystem::create_directories(dir / "database/basedata0.rec");
    Workspace ws;
    ws.programFolder = dir.path();
    EXPECT_FALSE(ws.loadTypes().ok());
    ws.applyCurrentType(false);
    const Status opened = ws.openMainStore();
    EXPECT_FALSE(opened.ok());
    EXPECT_NE(opened.error(), "");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "database/cps.typ"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "database/basedata0.rec"));
}

TEST(Workspace, PrivateCopyHoldsTheHistoryButCanNeverWriteTheDrawFile) {
    TempDir dir;
    Workspace ws;
    ws.programFolder = dir.path();
    ASSERT_TRUE(testing::succeeded(ws.loadTypes()));
    ws.applyCurrentType(false);
    ASSERT_TRUE(ws.openMainStore());
    const auto before = readFileBytes(dir / "database/basedata0.rec");
    // The copy may append a row and sort and save it successfully, yet the draw file's bytes and
    // the original store's single row must stay unchanged.
    auto copy = privateWorkspaceCopy(ws);
    EXPECT_EQ(copy->mainStore.count(), ws.mainStore.count());
    EXPECT_EQ(copy->params.mainTo, ws.params.mainTo);
    copy->mainStore.append();
    copy->mainStore.mutableRow(copy->mainStore.cursor()).fields[0] = 2030001;
    EXPECT_TRUE(copy->mainStore.sortAndSave());
    EXPECT_EQ(readFileBytes(dir / "database/basedata0.rec").value_or(""), before.value_or("<missing>"));
    EXPECT_EQ(ws.mainStore.count(), 1);
}

}  // namespace
}  // namespace qorvel
