/*
 * Type presets and a fixture that builds a workspace in a temporary folder with a sorted, saved
 * draw file, plus helpers that read draws back from memory or from disk.
 */
#include "tests/core/draws/history_fixture.h"

#include "core/text/file_io.h"

namespace qorvel::testing {

// The default TypeParams, which the tests use as six main numbers up to 33 with one special
// number.
TypeParams sixOf33() {
    return TypeParams{};
}

// Five main numbers up to 22 and no special zone, so draws have only the issue and five fields.
TypeParams fiveOf22() {
    TypeParams p;
    p.mainCount = 5;
    p.mainTo = 22;
    p.specialCount = 0;
    p.hasSpecial = false;
    return p;
}

HistoryFixture::HistoryFixture(const std::vector<std::vector<int>>& draws, TypeParams params) {
    ws.programFolder = dir_.path();
    ws.types.slots[0].name = "双色球";
    // applyCurrentType sets the type up first, and the given params then override its parameters.
    // The zones are rebuilt from the new mainTo.
    ws.applyCurrentType(true);
    ws.params = params;
    ws.zones = buildZoneBounds(params.mainTo);
    ws.mainStore.setFileName(drawFilePath(ws.programFolder, 0));
    fillStore(ws.mainStore, draws);
    // Saving writes the file, so fileBytes and fileDraws have something to compare against. The
    // cursor then ends on the last row.
    EXPECT_TRUE(testing::succeeded(ws.mainStore.sortAndSave()));
    ws.mainStore.last();
}

std::string HistoryFixture::fileBytes() const {
    // A missing or unreadable file reads as a fixed marker text, so comparisons fail instead of
    // throwing.
    return readFileBytes(ws.mainStore.fileName()).value_or("<missing>");
}

std::vector<std::vector<int>> storeDraws(const DrawStore& store, int numbers) {
    std::vector<std::vector<int>> out;
    for (int r = 1; r <= store.count(); ++r) {
        const auto& f = store.row(r).fields;
        // Takes the issue plus `numbers` fields from each row. Each row needs at least numbers + 1
        // fields.
        out.emplace_back(f.begin(), f.begin() + 1 + numbers);
    }
    return out;
}

std::vector<std::vector<int>> HistoryFixture::draws(int numbers) const {
    return storeDraws(ws.mainStore, numbers);
}

// Opens a separate store on the same file, so the result shows what was written to disk rather
// than what is in memory.
std::vector<std::vector<int>> HistoryFixture::fileDraws(int numbers) const {
    DrawStore copy;
    copy.setFileName(ws.mainStore.fileName());
    EXPECT_TRUE(testing::succeeded(copy.open()));
    return storeDraws(copy, numbers);
}

}  // namespace qorvel::testing
