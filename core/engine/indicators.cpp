/*
 * Resolves an indicator name to its value at the mainStore cursor by trying the catalogue, then
 * the value column, then composite codes. It also supplies the shared prime test and the threshold
 * lookup.
 */
#include "core/engine/indicators.h"

#include "core/engine/composite_codes.h"

namespace qorvel {

bool isPrime(int x) {
    // Rejects 0 and negatives, but 1 passes because the loop below never runs for it.
    if (x < 1) return false;
    // Bounding by d <= x / d instead of d * d <= x keeps the test from overflowing near the int
    // limit.
    for (int d = 2; d <= x / d; ++d)
        if (x % d == 0) return false;
    return true;
}

Thresholds indicatorThresholds(const Workspace& ws) {
    return indicatorThresholds(ws.params, ws.zones);
}

// A derived code reads its base computation at earlier rows directly; the cursor never moves.
int32_t catalogueValue(Workspace& ws, const CatalogueEntry& entry) {
    const DrawContext c = drawContext(ws);
    const auto at = [&](int r) { return kernelValue(c, r, entry.kernel, entry.arg); };
    switch (entry.series) {
        case DerivedSeries::None:
            return at(c.row);
        case DerivedSeries::Amplitude:
            return amplitudeAtRow(c.row, at);
        case DerivedSeries::Omission:
            return omissionAtRow(c.row, at);
        case DerivedSeries::OmissionAmplitude:
            return omissionAmplitudeAtRow(c.row, at);
    }
    // Reached only for a series value outside the four enumerators.
    return kUnknownIndicator;
}

int32_t indicatorValue(Workspace& ws, std::string_view name) {
    // A catalogue code is matched first, so it takes precedence over "test" and over a composite
    // of the same name.
    if (const CatalogueEntry* entry = findCatalogueEntry(name)) return catalogueValue(ws, *entry);
    if (name == kValueColumnName) return ws.mainStore.value();
    if (auto value = compositeValue(ws, name)) return *value;
    return kUnknownIndicator;
}

}  // namespace qorvel
