/*
 * Builds heap-allocated workspaces for the indicator tests. Each one builds its zone bounds from
 * params.mainTo and resets the determinant order before any draw is loaded. workspaceWith takes
 * the caller's draws and params, while sampleWorkspace keeps the default params and loads a prefix
 * of the bundled sample.
 */
#include "tests/core/engine/engine_test_support.h"

#include "core/draws/draw_text.h"
#include "tests/core/test_support.h"

namespace qorvel::testing {

std::unique_ptr<Workspace> workspaceWith(const std::vector<std::vector<int>>& draws, TypeParams params) {
    auto ws = std::make_unique<Workspace>();
    ws->params = params;
    ws->zones = buildZoneBounds(params.mainTo);
    ws->resetDeterminantOrder();
    fillStore(ws->mainStore, draws);
    return ws;
}

std::unique_ptr<Workspace> sampleWorkspace(int count) {
    auto ws = std::make_unique<Workspace>();
    ws->zones = buildZoneBounds(ws->params.mainTo);
    ws->resetDeterminantOrder();
    auto draws = sampleSsqDraws();
    // A count at or above the sample's size keeps every draw, because the resize only ever
    // shrinks.
    if (count < static_cast<int>(draws.size())) draws.resize(count);
    loadDrawsIntoStore(ws->mainStore, draws);
    return ws;
}

}  // namespace qorvel::testing
