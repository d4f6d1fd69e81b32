/*
 * Settings page with two tabs of read-only text listings: the zone division of the current
 * workspace and the values of the patterns. Neither listing is stored. Each is rebuilt as text
 * whenever its sheet becomes current, and the zone listing is also rebuilt when the page is shown
 * or "刷新" is clicked.
 */
#include "app/pages/settings/settings_page.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "core/analysis/settings/settings_listings.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

// Read-only, unwrapped and in the system fixed-width font, so the columns of a listing line up and
// long lines scroll sideways.
QPlainTextEdit* listingMemo(QWidget* parent, const char* name) {
    auto* memo = named(new QPlainTextEdit(parent), name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    memo->setFont(font);
    return memo;
}

// Joins the lines with '\n', with no trailing newline; an empty vector gives an empty text.
QString joinLines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const auto& line : lines) list << fromUtf8(line);
    return list.join('\n');
}

}  // namespace

SettingsPage::SettingsPage(QWidget* parent) : QWidget(parent) {
    setObjectName("f_set");
    sheetTabs_ = new QTabWidget(this);
    sheetTabs_->setObjectName("pc_set");

    zoneSheet_ = new QWidget(sheetTabs_);
    zoneSheet_->setObjectName("ts_fqsm");
    zoneListingMemo_ = listingMemo(zoneSheet_, "m_fqsm");
    refreshButton_ = new QPushButton(QStringLiteral("刷新"), zoneSheet_);
    refreshButton_->setObjectName("b_sx");
    connect(refreshButton_, &QPushButton::clicked, this, &SettingsPage::refreshZoneListing);
    auto* zoneButtons = new QHBoxLayout;
    zoneButtons->addWidget(refreshButton_);
    zoneButtons->addStretch();
    auto* zoneLayout = new QVBoxLayout(zoneSheet_);
    zoneLayout->addWidget(zoneListingMemo_);
    zoneLayout->addLayout(zoneButtons);
    sheetTabs_->addTab(zoneSheet_, QStringLiteral("分区说明"));

    patternSheet_ = new QWidget(sheetTabs_);
    patternSheet_->setObjectName("TabSheet1");
    patternListingMemo_ = listingMemo(patternSheet_, "m_xtsm");
    auto* patternLayout = new QVBoxLayout(patternSheet_);
    patternLayout->addWidget(patternListingMemo_);
    sheetTabs_->addTab(patternSheet_, QStringLiteral("形态取值说明"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sheetTabs_);
    connect(sheetTabs_, &QTabWidget::currentChanged, this, &SettingsPage::onSheetChanged);
}

void SettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (sheetTabs_->currentWidget() == zoneSheet_)
        refreshZoneListing();  // selecting the sheet it is already on would not rebuild it
    else
        sheetTabs_->setCurrentWidget(zoneSheet_);
}

// Called with the new index each time the current tab changes, so each sheet's text is rebuilt
// when it is entered. An index that matches neither sheet is ignored.
void SettingsPage::onSheetChanged(int index) {
    if (sheetTabs_->widget(index) == zoneSheet_)
        refreshZoneListing();
    else if (sheetTabs_->widget(index) == patternSheet_)
        refreshPatternListing();
}

// Rebuilt from workspace().zones on each call, so a change to the zones appears on the next show,
// tab switch or click of "刷新".
void SettingsPage::refreshZoneListing() {
    zoneListingMemo_->setPlainText(joinLines(zoneDivisionListing(workspace().zones)));
}

void SettingsPage::refreshPatternListing() {
    patternListingMemo_->setPlainText(joinLines(patternValueListing()));
}

}  // namespace qorvel
