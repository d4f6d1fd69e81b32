/*
 * Connects the filter page's condition rows and main number buttons to picker dialogs, and writes
 * a confirmed pick back through the row or the page. Cancelling changes nothing.
 */
#include "app/pages/filter/value_pickers.h"

#include <QPushButton>

#include "app/app_state.h"
#include "app/dialogs/filter/list_picker.h"
#include "app/dialogs/filter/tile_picker.h"
#include "app/pages/filter/condition_row.h"
#include "app/pages/filter/filter_page.h"
#include "core/combos/combo_filter.h"
#include "core/combos/value_criteria.h"

namespace qorvel {
namespace {

// Each owner gets one picker of each type. It is found as a direct child under any object name, or
// else created with the owner as its Qt parent, so later calls reuse it.
template <class Picker>
Picker& pickerOf(QWidget& owner) {
    if (auto* existing = owner.findChild<Picker*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    return *new Picker(&owner);
}

std::vector<int> asNumbers(const std::vector<int32_t>& values) {
    return {values.begin(), values.end()};
}

}  // namespace

TilePicker& tilePickerOf(QWidget& owner) {
    return pickerOf<TilePicker>(owner);
}
ListPicker& listPickerOf(QWidget& owner) {
    return pickerOf<ListPicker>(owner);
}

void wireValuePickers(FilterPage& page) {
    for (const ConditionInfo& info : conditionTable()) {
        ConditionRow* row = page.conditionRow(info.id);
        // Only rows that choose values get an onChoose handler. Other rows are left untouched.
        if (!row || !row->choosesValues()) continue;
        row->onChoose = [&page](ConditionRow& r) { chooseConditionValues(page, r); };
    }
    QObject::connect(page.candidatesButton_, &QPushButton::clicked, &page,
                     [&page] { chooseMainNumbers(page, false); });
    QObject::connect(page.bankersButton_, &QPushButton::clicked, &page,
                     [&page] { chooseMainNumbers(page, true); });
}

void chooseConditionValues(FilterPage& page, ConditionRow& row) {
    const ConditionInfo& info = row.info();
    // Range conditions take no picker.
    if (info.isRange()) return;
    const ValuePickerRequest request = conditionPickerRequest(workspace(), page.filter().conditions, info);
    // The request decides the dialog: a check list opens the list picker, and anything else opens
    // the tile picker.
    const auto values =
        request.checkList ? listPickerOf(page).choose(request) : tilePickerOf(page).choose(request);
    if (values) row.setValues(*values);
}

void chooseMainNumbers(FilterPage& page, bool bankers) {
    const ValuePickerRequest request = numberPickerRequest(workspace(), page.filter().conditions, bankers);
    const auto values = tilePickerOf(page).choose(request);
    if (!values) return;
    if (bankers)
        page.setBankers(asNumbers(*values));
    else
        page.setCandidates(asNumbers(*values));
}

}  // namespace qorvel
