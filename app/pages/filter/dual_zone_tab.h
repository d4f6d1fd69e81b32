// The dual-zone tab of the filter page ("双区匹配"): pairs the main result set with the special result set
// into full tickets, makes random full tickets, checks them against winning numbers, prints them, and
// edits them through the popup of its grid.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "app/dialogs/filter/dual_prize_dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qorvel {

class FilterPage;
class CellTableModel;
struct DualTicket;

class DualZoneTab : public QWidget {
  public:
    DualZoneTab(FilterPage& page, QWidget* parent);

    // The buttons of the tab.
    void startMatch();     // "开始匹配"
    void randomTickets();  // "机选组号"
    void prizeCheck();     // "对奖"
    void printResults();   // "打印"

    // Opens the popup of the grid at a global position; the popup entry with this object name.
    void popupAt(const QPoint& globalPos);
    QAction* entry(const char* name) const;

    // The popup entries.
    void addToForecast();
    void clearForecast();
    void saveResults();
    void loadResults();
    void addTicket();
    void deleteTicket();
    void modifyTicket();

    // Redraws the grid from the dual result set (every change of the set goes through here).
    void showResults();
    // Shows the set as new: no levels, an empty prize memo, the count in the status line.
    void showNewSet();

  private:
    QRadioButton* sequentialMatchRadio_ = nullptr;  // "顺序匹配"
    QRadioButton* randomMatchRadio_ = nullptr;      // "随机匹配"
    QRadioButton* allPairsMatchRadio_ = nullptr;    // "全组合匹配"
    QPushButton* startMatchButton_ = nullptr;
    QPushButton* randomTicketsButton_ = nullptr;
    QLineEdit* randomCountField_ = nullptr;
    QPushButton* prizeCheckButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QTableView* resultGrid_ = nullptr;
    QPlainTextEdit* prizeSummaryMemo_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QMenu* popup_ = nullptr;

    QWidget* buildControls();
    void buildPopup();
    // The ticket of the selected grid row, 0 when no row is selected.
    int selectedTicket() const;
    void selectTicket(int k);
    // Shows the text in the tab's status label and the main window's status line.
    void setStatus(const std::string& text);
    // After the set was replaced: no prize levels shown, no summary, the count in the status.
    // A ticket edited while prize levels are shown gets its level against the last winning numbers.
    void setLevel(DualTicket& ticket) const;
    bool busy() const;

    FilterPage& page_;
    CellTableModel* model_ = nullptr;
    bool levelsShown_ = false;
    std::optional<WinningNumbers> lastWinning_;
};

}  // namespace qorvel
