/*
 * Tests reading the cold/hot settings, six integers kept in a settings store under short keys, and
 * classifying numbers as cold, warm or hot by how often they appeared in recent draws.
 * readCheckedColdHotSettings fills in missing keys, replaces out-of-range values with their
 * defaults in the store as well, and reports each replacement in a warning string. classifyColdHot
 * takes a store, settings and an issue and fills main and special lists. The tests move the store
 * to its last draw with last() before reading that draw's issue with field(0).
 */
#include "core/workspace/cold_hot.h"

#include <gtest/gtest.h>

#include "core/workspace/cold_hot_ranges.h"
#include "tests/core/test_support.h"

namespace qorvel {
namespace {

std::vector<int> values(const IntList& list) {
    std::vector<int> v;
    // IntList is read from position 1 to count().
    for (int k = 1; k <= list.count(); ++k) v.push_back(list.get(k));
    return v;
}

// Draws where number 1 appears in the last `ones` draws, number 2 in the last `twos`, and so on.
DrawStore storeWithCounts(int draws, const std::vector<std::pair<int, int>>& numberAppearances) {
    DrawStore store;
    std::vector<std::vector<int>> rows;
    for (int d = 0; d < draws; ++d) {
        std::vector<int> row{2021001 + d};
        // fromEnd counts back from the newest draw, so a number with `times` n appears in exactly
        // the last n draws.
        const int fromEnd = draws - d;  // 1 for the last draw
        for (auto [number, times] : numberAppearances)
            if (fromEnd <= times) row.push_back(number);
        while (row.size() < 7) row.push_back(33);  // filler number
        // The eighth field is always special number 1.
        row.push_back(1);                          // special
        rows.push_back(row);
    }
    testing::fillStore(store, rows);
    return store;
}

TEST(ColdHotSettings, FirstReadWritesTheDefaults) {
    MemorySettingsStore store;
    std::string warning;
    auto s = readCheckedColdHotSettings(store, warning);
    EXPECT_EQ(s.mainPeriod, 20);
    EXPECT_EQ(warning, "");
    // These are the keys and defaults the first read must store: period, cold limit and hot limit
    // for the main numbers, then the same three with f_ for the special number.
    const std::pair<const char*, int> expected[] = {{"qs", 20},   {"coldcs", 4},   {"hotcs", 8},
                                                    {"f_qs", 20}, {"f_coldcs", 1}, {"f_hotcs", 5}};
    for (auto [name, value] : expected) EXPECT_EQ(store.readInt(name), value) << name;
}

TEST(ColdHotSettings, ExistingValuesAreKept) {
    MemorySettingsStore store;
    store.writeInt("hotcs", 11);
    std::string warning;
    auto s = readCheckedColdHotSettings(store, warning);
    EXPECT_EQ(s.mainHotLimit, 11);
    EXPECT_EQ(store.readInt("hotcs"), 11);
    EXPECT_EQ(warning, "");
}

// A value beyond its range falls back to its default, in the store too, so the next start is quiet; the
// sound values beside it are kept.
TEST(ColdHotSettings, ValuesOutOfRangeFallBackToTheirDefaultsOnce) {
    struct Case {
        const char* name;
        int stored;
        int ColdHotSettings::*field;
        int fallback;
    };
    // Each row pairs a key, a bad stored value (an int extreme, 256 or a negative), the field it
    // feeds and its default.
    const Case cases[] = {{"qs", -2147483648, &ColdHotSettings::mainPeriod, 20},
                          {"qs", 256, &ColdHotSettings::mainPeriod, 20},
                          {"coldcs", -1, &ColdHotSettings::mainColdLimit, 4},
                          {"hotcs", 2147483647, &ColdHotSettings::mainHotLimit, 8},
                          {"f_qs", -20, &ColdHotSettings::specialPeriod, 20},
                          {"f_coldcs", 1000, &ColdHotSettings::specialColdLimit, 1},
                          {"f_hotcs", -5, &ColdHotSettings::specialHotLimit, 5}};
    for (const Case& c : cases) {
        MemorySettingsStore store;
        store.writeInt("hotcs", 9);  // a sound neighbour, overwritten in the hotcs case
        store.writeInt(c.name, c.stored);
        std::string warning;
        const ColdHotSettings s = readCheckedColdHotSettings(store, warning);
        EXPECT_EQ(s.*(c.field), c.fallback) << c.name << "=" << c.stored;
        EXPECT_EQ(store.readInt(c.name), c.fallback) << c.name;
        // The warning names the key and the rejected value as key=value.
        EXPECT_NE(warning.find(std::string(c.name) + "=" + std::to_string(c.stored)), std::string::npos)
            << warning;
        if (std::string(c.name) != "hotcs") EXPECT_EQ(s.mainHotLimit, 9) << c.name;
        // The fallback was written back, so a second read finds nothing to report.
        std::string second;
        (void)readCheckedColdHotSettings(store, second);
        EXPECT_EQ(second, "") << c.name;
    }
}

TEST(ColdHotSettings, EdgesOfTheRangeAreKept) {
    // 0 and kMaxColdHotValue are both in range and are kept without a warning.
    for (int value : {0, kMaxColdHotValue}) {
        MemorySettingsStore store;
        store.writeInt("qs", value);
        std::string warning;
        EXPECT_EQ(readCheckedColdHotSettings(store, warning).mainPeriod, value);
        EXPECT_EQ(warning, "");
    }
}

TEST(ColdHot, FourIsColdFiveToSevenWarmEightHot) {
    // Over the default period 20, with cold limit 4 and hot limit 8: number 1 (4 draws) is cold, 2
    // and 3 (5 and 7) are warm, and 4, 5 (8 and 12) and the filler 33 (every draw) are hot;
    // numbers never drawn count 0 and are cold.
    auto store = storeWithCounts(30, {{1, 4}, {2, 5}, {3, 7}, {4, 8}, {5, 12}});
    ColdHotLists lists;
    store.last();
    const int last = store.field(0);
    classifyColdHot(store, TypeParams{}, ColdHotSettings{}, last, lists);
    auto cold = values(lists.mainCold);
    auto warm = values(lists.mainWarm);
    auto hot = values(lists.mainHot);
    EXPECT_NE(std::find(cold.begin(), cold.end(), 1), cold.end());
    EXPECT_EQ(warm, (std::vector<int>{2, 3}));
    EXPECT_EQ(hot, (std::vector<int>{4, 5, 33}));
    // All 33 main numbers land in exactly one list.
    EXPECT_EQ(cold.size() + warm.size() + hot.size(), 33u);
}

TEST(ColdHot, ShortHistoryCountsOnlyItsDraws) {
    // Only 5 draws exist for a period of 20: number 1, in all 5, reaches hot limit 5, and number
    // 2, in 3, stays at cold limit 3.
    auto store = storeWithCounts(5, {{1, 5}, {2, 3}});
    ColdHotLists lists;
    store.last();
    ColdHotSettings s;
    s.mainColdLimit = 3;
    s.mainHotLimit = 5;
    classifyColdHot(store, TypeParams{}, s, store.field(0), lists);
    EXPECT_EQ(values(lists.mainHot), (std::vector<int>{1, 33}));
    EXPECT_NE(std::find(values(lists.mainCold).begin(), values(lists.mainCold).end(), 2),
              values(lists.mainCold).end());
}

TEST(ColdHot, PeriodIsByteSized) {
    auto store = storeWithCounts(10, {{1, 10}});
    ColdHotLists lists;
    store.last();
    ColdHotSettings s;
    s.mainPeriod = 256;  // counts no draw
    s.mainColdLimit = 0;
    s.mainHotLimit = 1;
    classifyColdHot(store, TypeParams{}, s, store.field(0), lists);
    // Every number counts 0 here, at or below cold limit 0, so all 33 are cold.
    EXPECT_EQ(lists.mainCold.count(), 33);
    s.mainPeriod = 257;  // one draw
    classifyColdHot(store, TypeParams{}, s, store.field(0), lists);
    // Only the newest draw counts; it holds 1 and 33, which reach hot limit 1.
    EXPECT_EQ(values(lists.mainHot), (std::vector<int>{1, 33}));
}

TEST(ColdHot, ColdWinsWhenLimitsOverlap) {
    auto store = storeWithCounts(10, {{1, 6}});
    ColdHotLists lists;
    store.last();
    ColdHotSettings s;
    s.mainColdLimit = 9;
    s.mainHotLimit = 2;
    // Number 1 appears 6 times, within both cold limit 9 and hot limit 2, and goes cold; only 33,
    // with 10 appearances, passes the cold limit.
    classifyColdHot(store, TypeParams{}, s, store.field(0), lists);
    EXPECT_EQ(lists.mainCold.count(), 32);
    EXPECT_EQ(values(lists.mainHot), (std::vector<int>{33}));
}

TEST(ColdHot, SpecialNumbersUseTheirOwnLimits) {
    auto store = storeWithCounts(8, {});
    ColdHotLists lists;
    store.last();
    classifyColdHot(store, TypeParams{}, ColdHotSettings{}, store.field(0), lists);
    EXPECT_EQ(values(lists.specialHot), (std::vector<int>{1}));  // 8 times, hot from 5
    // The 15 other special numbers never appear and are cold under limit 1.
    EXPECT_EQ(lists.specialCold.count(), 15);
}

TEST(ColdHot, UnknownIssueKeepsListsAndCursor) {
    auto store = storeWithCounts(10, {{1, 10}});
    ColdHotLists lists;
    lists.mainCold.add(99);
    store.setCursor(4);
    // 1999001 is not an issue in the store: the lists stay as they were and the cursor stays on
    // row 4.
    classifyColdHot(store, TypeParams{}, ColdHotSettings{}, 1999001, lists);
    EXPECT_EQ(values(lists.mainCold), (std::vector<int>{99}));
    EXPECT_EQ(store.cursor(), 4);
    // Classifying for a known issue, the one on row 10, must still leave the cursor on row 4.
    classifyColdHot(store, TypeParams{}, ColdHotSettings{}, store.row(10).fields[0], lists);
    EXPECT_EQ(store.cursor(), 4);  // back on the remembered draw
}

}  // namespace
}  // namespace qorvel
