/*
 * Two entry points that fill a ValuePickerRequest and run the picker that belongs to the caller's
 * top-level window. Count values go to the tile picker with a range only. Formula values go to the
 * list picker with criteria, a check list, a preselection and the formula as the assistant's
 * source.
 */
#include "app/dialogs/filter/value_choice.h"

#include <QWidget>

#include "app/app_state.h"
#include "app/dialogs/filter/list_picker.h"
#include "app/dialogs/filter/tile_picker.h"
#include "app/pages/filter/value_pickers.h"
#include "core/combos/value_criteria.h"

namespace qorvel {

std::optional<std::vector<int32_t>> chooseCountValues(QWidget* parent, int from, int to) {
    ValuePickerRequest request;
    request.from = from;
    request.to = to;
    // parent must not be null; its window() selects the picker instance that is used.
    return tilePickerOf(*parent->window()).choose(request);
}

std::optional<std::vector<int32_t>> chooseFormulaValues(QWidget* parent, const std::string& formula, int from,
                                                        int to, const std::vector<int32_t>& preset,
                                                        std::optional<int> currentValue) {
    ValuePickerRequest request;
    request.from = from;
    request.to = to;
    request.preselected = preset;
    request.criteria = true;
    request.checkList = true;
    request.assistantSource = formula;
    // An explicit current value wins. Otherwise, for a non-empty formula, one is computed from the
    // workspace; an empty formula leaves it unset.
    if (currentValue)
        request.currentValue = *currentValue;
    else if (!formula.empty())
        request.currentValue = currentConditionValue(workspace(), formula);
    return listPickerOf(*parent->window()).choose(request);
}

}  // namespace qorvel
