// SettingsPage: the settings page ("设置") with two read-only sheets: the zone division of the main numbers
// ("分区说明", refreshed by "刷新") and the values of the combination patterns ("形态取值说明").
#pragma once

#include <QWidget>

#include "app/page.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace qorvel {

class SettingsPage : public QWidget, public Page {
  public:
    explicit SettingsPage(QWidget* parent = nullptr);

  protected:
    // Showing the page selects the first sheet.
    void showEvent(QShowEvent* event) override;

  private:
    // Rebuilds the zone listing from the current type's zone bounds.
    void refreshZoneListing();
    void refreshPatternListing();
    void onSheetChanged(int index);

    QTabWidget* sheetTabs_ = nullptr;
    QWidget* zoneSheet_ = nullptr;
    QWidget* patternSheet_ = nullptr;
    QPlainTextEdit* zoneListingMemo_ = nullptr;
    QPlainTextEdit* patternListingMemo_ = nullptr;
    QPushButton* refreshButton_ = nullptr;  // 刷新
};

inline SettingsPage* settingsPage = nullptr;

}  // namespace qorvel
