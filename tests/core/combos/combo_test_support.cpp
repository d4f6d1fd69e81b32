/*
 * Builds fixtures for the combination filter tests. It makes a workspace whose parameters, zone
 * bounds and main store come from a type size and a list of draws. It turns the tickets of a
 * result set into plain number lists. It also makes a condition set with nothing switched on.
 */
#include "tests/core/combos/combo_test_support.h"

#include "tests/core/test_support.h"

namespace qorvel::testing {

std::unique_ptr<Workspace> makeWorkspace(int n, int maxNumber, const std::vector<std::vector<int>>& draws) {
    auto ws = std::make_unique<Workspace>();
    ws->params.mainCount = n;
    ws->params.mainFrom = 1;
    ws->params.mainTo = maxNumber;
    ws->params.specialCount = 1;
    ws->params.specialTo = 16;
    ws->zones = buildZoneBounds(maxNumber);
    ws->coldHot = ColdHotSettings{};
    fillStore(ws->mainStore, draws);
    return ws;
}

std::vector<std::vector<int>> ticketsOf(const ResultSet& results, int n) {
    std::vector<std::vector<int>> out;
    for (int k = 1; k <= results.count(); ++k) {
        std::vector<int> t;
        // Slots are numbered from 1 to count(), and the first n bytes of a slot are that ticket's
        // numbers.
        for (int i = 0; i < n; ++i) t.push_back(results.slot(k).bytes[i]);
        out.push_back(t);
    }
    return out;
}

ConditionSet plainConditions(int maxNumber) {
    ConditionSet c;
    c.reset(maxNumber);
    c.notEqualDistance = false;
    c.noSpecialRuns = false;
    return c;
}

}  // namespace qorvel::testing
