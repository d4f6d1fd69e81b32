// Cold/hot classification: each number is cold, warm or hot by how often it was drawn in a look-back
// period, with separate parameters for the main and the special numbers.
#pragma once

#include "core/types/lottery_type.h"
#include "core/types/settings_store.h"
#include "core/workspace/containers.h"
#include "core/workspace/draw_store.h"

namespace qorvel {

struct ColdHotSettings {
    int mainPeriod = 20;       // main period, the draw itself included
    int mainColdLimit = 4;     // main: at most this many appearances is cold
    int mainHotLimit = 8;      // main: at least this many is hot
    int specialPeriod = 20;    // special period
    int specialColdLimit = 1;  // special cold limit
    int specialHotLimit = 5;   // special hot limit
};

struct ColdHotLists {
    IntList mainCold, mainHot, mainWarm;
    IntList specialCold, specialHot, specialWarm;
};

// Writes one zone's three values (under the keys qs/coldcs/hotcs and f_qs/f_coldcs/f_hotcs).
void writeColdHotSettings(SettingsStore& store, const ColdHotSettings& settings, bool mainZone);

// Classifies the numbers at issue x. When x is not in the store the lists keep their content. The store's
// cursor returns to the draw it was on.
void classifyColdHot(DrawStore& store, const TypeParams& params, const ColdHotSettings& settings, int issue,
                     ColdHotLists& lists);

}  // namespace qorvel
