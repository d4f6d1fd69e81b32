/*
 * Appends a blank forecast draw for the life of a ForecastRowScope and removes it afterwards, with
 * helpers that delete forecast rows or a temporary last row. The cursor is restored by issue
 * because deletions shift row numbers.
 */
#include "core/killbanker/forecast_scope.h"

namespace qorvel {
void deleteForecastRows(DrawStore& store) {
    // Walking from the last row down keeps deletions from shifting rows not yet visited.
    for (int r = store.count(); r >= 1; --r) {
        if (store.row(r).fields[0] != kForecastIssue) continue;
        store.setCursor(r);
        (void)store.deleteCurrent(false);
    }
}

void dropTemporaryLastRow(DrawStore& store) {
    if (store.count() < 1 || store.row(store.count()).fields[0] <= kHighestDrawIssue) return;
    const int cursor = store.cursor();
    store.setCursor(store.count());
    (void)store.deleteCurrent(false);
    // The old row number is reused only if it still exists after the deletion.
    if (cursor >= 1 && cursor <= store.count()) store.setCursor(cursor);
}

ForecastRowScope::ForecastRowScope(DrawStore& store) : store_(store) {
    const int cursor = store.cursor();
    if (cursor >= 1 && cursor <= store.count()) cursorIssue_ = store.row(cursor).fields[0];
    deleteForecastRows(store);
    row_ = store.count() + 1;
    store.setCount(row_);
    // A deleted row can leave its values in the slot; the forecast row starts all zero.
    store.mutableRow(row_) = DrawRecord{};
    store.mutableRow(row_).fields[0] = kForecastIssue;
    store.setCursor(row_);
}

ForecastRowScope::~ForecastRowScope() {
    deleteForecastRows(store_);
    if (store_.count() < 1) return;
    // Falls back to the last draw when no draw was under the cursor, when it was a forecast row,
    // or when its issue is gone.
    if (cursorIssue_ == 0 || cursorIssue_ == kForecastIssue || !store_.gotoIssue(cursorIssue_)) store_.last();
}

}  // namespace qorvel
