/*
 * Checks how one draw becomes a transform-table row: its issue, which main numbers it holds, and
 * its text with or without the specials.
 */
#include "core/draws/transform_table.h"

#include <gtest/gtest.h>

namespace qorvel {
namespace {

TEST(TransformTable, RowHoldsTheDrawnNumbersAndTheLastColumnText) {
    TypeParams p;
    p.mainCount = 5, p.mainFrom = 1, p.mainTo = 35, p.specialCount = 2, p.specialFrom = 1, p.specialTo = 12;
    p.hasSpecial = 1;
    DrawFields f{};
    // The issue comes first, then the five main numbers, then the two specials.
    const int32_t values[] = {2024001, 3, 9, 17, 28, 35, 4, 11};
    std::copy(std::begin(values), std::end(values), f.begin());
    const TransformTableRow row = transformTableRow(f, p, true);
    EXPECT_EQ(row.issue, 2024001);
    // Every number from 0 to 63 is probed, and only the five main numbers count, so the specials 4
    // and 11 are not held.
    for (int x = 0; x < 64; ++x)
        EXPECT_EQ(holdsNumber(row, x), x == 3 || x == 9 || x == 17 || x == 28 || x == 35) << x;
    EXPECT_FALSE(holdsNumber(row, 64));
    // Main numbers are zero-padded and each is followed by a space; the specials come after "| "
    // and each is followed by a comma; passing false leaves the special part out.
    EXPECT_EQ(row.text, "03 09 17 28 35 | 04,11,");
    EXPECT_EQ(transformTableRow(f, p, false).text, "03 09 17 28 35 ");
}

}  // namespace
}  // namespace qorvel
