/*
 * Builds the indicator item list used by the search, generator and custom kill settings windows,
 * takes the indicator code out of an item text, reads numbers from edits with a message on
 * failure, and makes and fills the search range pickers. The custom kill first item heads the
 * list, and any menu item with the same indicator is skipped so it is not listed twice.
 */
#include "app/dialogs/banker_kill/indicator_items.h"

#include <QComboBox>

#include "app/app_state.h"
#include "core/engine/indicator_menu.h"
#include "core/killbanker/forecast_scope.h"
#include "core/killbanker/formula_collection.h"
#include "core/killbanker/formula_search.h"
#include "ui/issue_range_picker.h"
#include "ui/platform.h"

namespace qorvel {

QStringList indicatorItemTexts() {
    QStringList items{QString::fromUtf8(kCustomKillFirstItem)};
    // The indicator of the first item is compared with each menu expression below. An item whose
    // expression equals it is dropped.
    const QString first = indicatorOfItem(items.front());
    for (const IndicatorMenuPage& page : indicatorMenuPages())
        for (const IndicatorMenuItem& item : page.items)
            if (QString::fromStdString(item.expression) != first)
                items << QString::fromStdString(item.text());
    return items;
}

void fillIndicatorCombo(QComboBox* combo) {
    combo->clear();
    combo->addItems(indicatorItemTexts());
    combo->setCurrentIndex(0);
}

QString indicatorOfItem(const QString& item) {
    // section(' ', 0, 0) takes the text before the first space, so "ab  name" gives "ab". A text
    // with no space is returned whole, after trimming.
    return item.trimmed().section(QLatin1Char(' '), 0, 0);
}

bool readWholeNumber(const QString& text, int& value, QWidget* parent) {
    bool ok = false;
    // On a bad number toInt sets value to 0, so callers must check the return value and not value
    // itself.
    value = text.trimmed().toInt(&ok);
    if (!ok) showMessage(invalidNumberMessage(text), parent);
    return ok;
}

bool readDecimal(const QString& text, double& value, QWidget* parent) {
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    if (!ok) showMessage(invalidNumberMessage(text), parent);
    return ok;
}

IssueRangePicker* makeSearchRange(QWidget* parent) {
    return new IssueRangePicker(parent, "cb_ssfw_from", "cb_ssfw_to", defaultSearchFromRow);
}

void fillSearchRange(IssueRangePicker* range) {
    DrawStore& store = workspace().mainStore;
    // The temporary last row is dropped before the issues are read, so it is never offered as a
    // search bound.
    dropTemporaryLastRow(store);
    range->fill(issueTexts(store));
}

}  // namespace qorvel
