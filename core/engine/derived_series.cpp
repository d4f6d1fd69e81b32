#include "core/engine/derived_series.h"

#include "core/engine/evaluation_memo.h"
#include "core/workspace/workspace.h"

namespace qorvel {
namespace {

// Reads the value at row r by putting the cursor there.
struct CursorReader {
    DrawStore& store;
    ValueAtCursor value;
    int32_t operator()(int r) const {
        store.setCursor(r);
        return value();
    }
};

template <class Series>
int32_t atCursor(DrawStore& store, ValueAtCursor value, Series series) {
    CursorReturn keep(store);
    return series(store.cursor(), CursorReader{store, value});
}

}  // namespace

CursorReturn::CursorReturn(DrawStore& store) : store_(store), row_(store.cursor()), issue_(store.field(0)) {}

CursorReturn::~CursorReturn() {
    if (store_.cursor() == row_) return;
    // The row still holds the draw unless the store was reordered meanwhile; otherwise look the issue up.
    if (row_ >= 1 && row_ <= store_.count() && store_.row(row_).fields[0] == issue_) {
        store_.setCursor(row_);
        return;
    }
    if (!store_.gotoIssue(issue_)) store_.setCursor(row_);
}

int32_t amplitudeAtCursor(DrawStore& store, ValueAtCursor value) {
    return atCursor(store, value, [](int r, const CursorReader& at) { return amplitudeAtRow(r, at); });
}

int32_t omissionAtCursor(DrawStore& store, ValueAtCursor value) {
    return atCursor(store, value, [](int r, const CursorReader& at) { return omissionAtRow(r, at); });
}

int32_t omissionAmplitudeAtCursor(DrawStore& store, ValueAtCursor value) {
    return atCursor(store, value,
                    [](int r, const CursorReader& at) { return omissionAmplitudeAtRow(r, at); });
}

int32_t amplitudeOmissionAtCursor(DrawStore& store, ValueAtCursor value) {
    return atCursor(store, value,
                    [](int r, const CursorReader& at) { return amplitudeOmissionAtRow(r, at); });
}

// The formula series go through the evaluation memo, which remembers each draw's value and, in a history
// pass, the running omission state.
int32_t amplitudeOf(Workspace& ws, std::string_view formula) {
    return FormulaSeries(ws, formula).amplitudeAt(ws.mainStore.cursor());
}

int32_t omissionOf(Workspace& ws, std::string_view formula) {
    return FormulaSeries(ws, formula).omissionAt(ws.mainStore.cursor());
}

int32_t omissionAmplitudeOf(Workspace& ws, std::string_view formula) {
    return FormulaSeries(ws, formula).omissionAmplitudeAt(ws.mainStore.cursor());
}

int32_t amplitudeOmissionOf(Workspace& ws, std::string_view formula) {
    return FormulaSeries(ws, formula).amplitudeOmissionAt(ws.mainStore.cursor());
}

}  // namespace qorvel
