// Every way a draw enters the history stores its main numbers ascending, whatever order they were typed,
// clicked, imported or fetched in; the special numbers keep the order the path gives them.
#include <gtest/gtest.h>

#include <functional>

#include "core/draws/draw_entry.h"
#include "core/draws/graphical_entry.h"
#include "core/draws/history_edit.h"
#include "core/draws/import_export.h"
#include "core/draws/online_update.h"
#include "tests/core/draws/history_fixture.h"

namespace qorvel {
namespace {

using testing::HistoryFixture;
using Draw = std::vector<int>;

// Five main numbers of 1..35 and two special numbers of 1..12.
TypeParams fivePlusTwo() {
    TypeParams p;
    p.mainCount = 5;
    p.mainTo = 35;
    p.specialCount = 2;
    p.specialTo = 12;
    return p;
}

const std::vector<Draw> kHistory = {{2026001, 1, 2, 3, 4, 5, 1, 2}};

struct StoreCase {
    const char* path;
    std::function<void(Workspace&)> store;
    Draw stored;  // the draw of issue 2026097 as the history holds it
};

void clickAll(GraphicalEntry& entry, std::initializer_list<int> numbers) {
    for (int n : numbers) entry.click(n);
}

TEST(StoredDraw, MainNumbersAreAscendingOnEveryPathIntoTheHistory) {
    const StoreCase cases[] = {
        {"keyboard entry",
         [](Workspace& ws) {
             ASSERT_TRUE(addDrawFromEditors(ws, {"2026097", "30-05-10-20-01", "11-03"}).stored);
         },
         {2026097, 1, 5, 10, 20, 30, 11, 3}},
        {"modification",
         [](Workspace& ws) {
             ASSERT_TRUE(modifyDrawFromEditors(ws, 1, {"2026097", "35-09-17-26-02", "06-10"}).stored);
         },
         {2026097, 2, 9, 17, 26, 35, 6, 10}},
        {"graphical entry",
         [](Workspace& ws) {
             GraphicalEntry entry(ws.params);
             clickAll(entry, {30, 5, 10, 20, 1, 11, 3});
             ASSERT_TRUE(entry.add(ws, "2026097").stored);
         },
         {2026097, 1, 5, 10, 20, 30, 3, 11}},
        {"import",
         [](Workspace& ws) {
             ASSERT_EQ(importDraws(ws, "2026097 35 09 17 26 02 10 06\n", ImportMode::Append)->added, 1);
         },
         {2026097, 2, 9, 17, 26, 35, 10, 6}},
        {"online update",
         [](Workspace& ws) {
             ASSERT_EQ(applyUpdateDocument(ws, "0000001:202609735091726021006\r\n", nullptr).added, 1);
         },
         {2026097, 2, 9, 17, 26, 35, 10, 6}},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.path);
        HistoryFixture h(kHistory, fivePlusTwo());
        c.store(h.ws);
        const std::vector<Draw> file = h.fileDraws(7);
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file.back(), c.stored);
        EXPECT_EQ(h.draws(7).back(), c.stored);
    }
}

TEST(StoredDraw, SortingLeavesTheSpecialNumbersAndTheRestOfTheRecordAlone) {
    DrawFields draw{};
    const Draw given = {2026097, 30, 5, 10, 20, 1, 11, 3, 44};
    std::copy(given.begin(), given.end(), draw.begin());
    sortMainNumbers(draw, 5);
    EXPECT_EQ(Draw(draw.begin(), draw.begin() + 9), (Draw{2026097, 1, 5, 10, 20, 30, 11, 3, 44}));
}

}  // namespace
}  // namespace qorvel
