// Dialogs of the result sets of the filter page: the ticket editor ("添加组号" / "修改组号") for main
// tickets, special-number groups and full tickets, and the removal list RemovalListDialog ("滤除组号").
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/combos/ticket_text.h"

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;

namespace qorvel {

struct Workspace;

// Gives a field the mask of the zone's two-digit groups joined by "-", a fixed font and room for them.
void prepareTicketField(QLineEdit* field, const Workspace& ws, TicketZone zone);
// The numbers as a ticket field shows them ("03-11-27").
QString ticketFieldText(const std::vector<int>& numbers);

// What a ticket editor edits: a main ticket, a special-number group, or a full ticket (main numbers, then
// special numbers).
enum class TicketLayout { Main, Special, Dual };

// The ticket editor: one masked field per zone of the layout, each of two-digit groups separated by "-"
// and labelled with the zone's label. The main field is me_zh, the special field me_fq.
class TicketEditDialog : public QDialog {
  public:
    TicketEditDialog(const QString& caption, const Workspace& ws, QWidget* parent = nullptr,
                     TicketLayout layout = TicketLayout::Main);

    // Shows the dialog modally, starting from `start` (empty for a new ticket; for a full ticket the main
    // numbers then the special numbers); the ticket on OK in the same order, each zone ascending.
    std::optional<std::vector<int>> editTicket(const std::vector<int>& start);

    // Accepts only a complete, valid ticket; otherwise shows why and stays open.
    void accept() override;

  private:
    // The label and field of one zone, added to the dialog's field rows.
    QLineEdit* addZoneField(TicketZone zone, QGridLayout* rows);

    QLineEdit* mainField_ = nullptr;     // null in the special-group editor
    QLineEdit* specialField_ = nullptr;  // null in the main-ticket editor

    const Workspace& ws_;
    TicketLayout layout_;
    std::vector<int> ticket_;
};

// RemovalListDialog: the removal list dialog. The memo keeps its text between showings.
class RemovalListDialog : public QDialog {
  public:
    explicit RemovalListDialog(QWidget* parent = nullptr);

    // Checks and applies the memo's lines; returns the message to show, empty when they were applied.
    using ApplyList = std::function<std::string(const std::vector<std::string>& lines)>;

    // Shows the dialog modally for tickets of mainCount numbers. On OK the lines go to apply; when it
    // answers with a message the message is shown and the dialog stays open for the correction. True
    // when the list was applied.
    bool removeTickets(int mainCount, const ApplyList& apply);

    void accept() override;

    // "号码组格式如：" + an example line of mainCount numbers + the typing rules.
    static QString hintText(int mainCount);

  private:
    void loadList();
    void saveList();
    std::vector<std::string> memoLines() const;

    QPlainTextEdit* listMemo_ = nullptr;

    int mainCount_ = 6;
    ApplyList apply_;
};

inline RemovalListDialog* removalListDialog = nullptr;

}  // namespace qorvel
