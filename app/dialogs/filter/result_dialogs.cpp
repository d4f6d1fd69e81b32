/*
 * Ticket editing and the removal list of the filter page. prepareTicketField and ticketFieldText
 * give a line edit the masked two-digit format and fill it. TicketEditDialog builds one such field
 * per zone of its layout and splits a starting ticket across them in editTicket. Its accept parses
 * each zone with readTicketText and joins the numbers, main then special. RemovalListDialog edits
 * a list of tickets in a memo, loads and saves it as text files, and on OK hands the lines to the
 * caller's ApplyList, staying open while that answers with a message.
 */
#include "app/dialogs/filter/result_dialogs.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/app_state.h"
#include "core/combos/condition_file.h"
#include "core/combos/dual_match.h"
#include "core/combos/special_filter.h"
#include "core/combos/ticket_text.h"
#include "core/draws/draw_entry.h"
#include "core/draws/history_edit.h"
#include "core/text/file_io.h"
#include "core/text/number_text.h"
#include "core/workspace/workspace.h"
#include "ui/masked_edit.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kMaxTicketNumbers = 7;
constexpr int kMemoColumns = 26;  // wide enough for a line of seven groups
constexpr int kMemoRows = 14;
constexpr int kTicketDialogMinWidth = 320;

// The example line of the removal hint, by the count of numbers a ticket has (index = count).
constexpr std::array<const char*, kMaxTicketNumbers + 1> kRemovalExamples{"",
                                                                          "01",
                                                                          "01 02",
                                                                          "01 02 05",
                                                                          "01 02 05 07",
                                                                          "01 03 06 07 09",
                                                                          "01 03 04 08 09 12",
                                                                          "01 02 05 07 09 13 14"};

constexpr const char* kRemovalCaption = "滤除组号";
constexpr const char* kRemovalHintTitle = "滤除组号输入提示";
constexpr const char* kRemovalListFilter = "组号文件(*.txt)|*.txt";
constexpr const char* kRemovalLoadTitle = " 打开要滤除的组号存储文件";
constexpr const char* kRemovalSaveFilter = "要滤除的组号文件(*.txt)|*.txt";
constexpr const char* kRemovalSaveTitle = "保存要滤除的组号";

// The input mask of count two-digit groups joined by "-"; an untyped place shows "_".
QString ticketMask(int count) {
    QStringList groups;
    for (int i = 0; i < count; ++i) groups << QStringLiteral("00");
    // For count 3 this gives "00-00-00;_": a digit place per 0, "-" as a fixed separator, and the
    // text after ";" as the blank character.
    return groups.join('-') + QStringLiteral(";_");
}

}  // namespace

void prepareTicketField(QLineEdit* field, const Workspace& ws, TicketZone zone) {
    // The group count comes from the workspace's count for the zone, so the field holds exactly
    // that many numbers.
    field->setInputMask(ticketMask(ticketZoneCount(ws, zone)));
    startTypingAtBeginning(field);
    field->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The width fits 21 digits (three characters for each of seven numbers) plus 16 pixels, so
    // every zone's field is as wide as the longest possible ticket, whatever its own count.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(3 * kMaxTicketNumbers, '0')) + 16);
}

QString ticketFieldText(const std::vector<int>& numbers) {
    QStringList groups;
    // An empty vector gives an empty string, which leaves the masked field blank.
    for (int n : numbers) groups << fromUtf8(twoDigitText(n));
    return groups.join('-');
}

TicketEditDialog::TicketEditDialog(const QString& caption, const Workspace& ws, QWidget* parent,
                                   TicketLayout layout)
    : QDialog(parent), ws_(ws), layout_(layout) {
    setObjectName("f_zhedit");
    setWindowTitle(caption);
    auto* rows = new QGridLayout;
    // Main gets only the main field, Special only the special field, Dual both; the main row is
    // added first so it sits on top.
    if (layout_ != TicketLayout::Special) mainField_ = addZoneField(TicketZone::Main, rows);
    if (layout_ != TicketLayout::Main) specialField_ = addZoneField(TicketZone::Special, rows);
    QPushButton* ok = makeNonDefaultButton(this, "b_ok", "确定");
    // OK is made the default so that Enter in a field presses it; cancel stays non-default.
    ok->setDefault(true);
    QPushButton* cancel = makeNonDefaultButton(this, "b_cancel", "取消");
    // OK goes through the overridden accept, which validates before closing; cancel rejects at
    // once.
    connect(ok, &QPushButton::clicked, this, &TicketEditDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addLayout(rows);
    layoutBox->addLayout(buttons);
    setMinimumWidth(kTicketDialogMinWidth);
}

QLineEdit* TicketEditDialog::addZoneField(TicketZone zone, QGridLayout* rows) {
    const bool main = zone == TicketZone::Main;
    auto* label =
        new QLabel(fromUtf8(main ? ws_.mainLabel() : ws_.specialLabel()) + QStringLiteral("："), this);
    label->setObjectName(main ? "l_zh" : "l_fq");
    auto* field = new QLineEdit(this);
    field->setObjectName(main ? "me_zh" : "me_fq");
    prepareTicketField(field, ws_, zone);
    label->setBuddy(field);
    // Each zone adds two widgets, so count()/2 is the next free row: 0 for the first zone, 1 for
    // the second.
    const int row = rows->count() / 2;  // a label and a field per zone
    rows->addWidget(label, row, 0);
    rows->addWidget(field, row, 1);
    return field;
}

std::optional<std::vector<int>> TicketEditDialog::editTicket(const std::vector<int>& start) {
    // A full ticket starts with its main numbers; the rest are the special ones.
    std::size_t mains = start.size();
    // Only the dual editor splits. With mainCount 6, a start of 7 numbers puts 6 in the main field
    // and the seventh in the special field. A start of 4 puts all 4 in main and leaves special
    // empty. In a single-field editor, mains stays the full size.
    if (mainField_ && specialField_) mains = std::min(mains, static_cast<std::size_t>(ws_.params.mainCount));
    const auto split = start.begin() + static_cast<std::ptrdiff_t>(mains);
    // The special-group editor has no main field, so the whole start goes to the special field.
    QLineEdit* first = mainField_ ? mainField_ : specialField_;
    first->setText(ticketFieldText({start.begin(), split}));
    if (mainField_ && specialField_) specialField_->setText(ticketFieldText({split, start.end()}));
    first->setFocus();
    first->setCursorPosition(0);
    // ticket_ is written only by accept, so after Accepted it holds what this run parsed.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return ticket_;
}

void TicketEditDialog::accept() {
    std::vector<int> ticket;
    for (const auto& [field, zone] :
         {std::pair{mainField_, TicketZone::Main}, std::pair{specialField_, TicketZone::Special}}) {
        if (!field) continue;
        const std::string text = toUtf8(field->text());
        // The group and full-ticket editors name an untouched field plainly; the main editor keeps its
        // number message.
        if (layout_ != TicketLayout::Main && text.find_first_of("0123456789") == std::string::npos) {
            field->setFocus();
            showMessage(QString::fromUtf8(kEmptyFieldMessage), this);
            return;
        }
        TicketInput input = readTicketText(text, ws_, zone);
        // The first zone that fails stops the whole accept with focus on that field; nothing is
        // stored and the dialog stays open.
        if (!input.error.empty()) {
            field->setFocus();
            showMessage(fromUtf8(input.error), this);
            return;
        }
        ticket.insert(ticket.end(), input.numbers.begin(), input.numbers.end());
    }
    // ticket_ is replaced only after every zone parsed, so a refused attempt leaves the earlier
    // value in place.
    ticket_ = std::move(ticket);
    QDialog::accept();
}

RemovalListDialog::RemovalListDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_zq_lczh");
    setWindowTitle(QString::fromUtf8(kRemovalCaption));
    auto* listLabel = new QLabel(QStringLiteral("要滤除的组号列表："), this);
    listLabel->setObjectName("l_lczh");
    listMemo_ = new QPlainTextEdit(this);
    listMemo_->setObjectName("m_lczh");
    listMemo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    listMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(listMemo_->font());
    listMemo_->setMinimumSize(metrics.horizontalAdvance(QString(kMemoColumns, '0')) + 24,
                              metrics.lineSpacing() * kMemoRows);
    listLabel->setBuddy(listMemo_);
    QPushButton* ok = makeNonDefaultButton(this, "b_ok", "确定");
    QPushButton* cancel = makeNonDefaultButton(this, "b_cancel", "取消");
    QPushButton* load = makeNonDefaultButton(this, "b_load", "载入");
    QPushButton* save = makeNonDefaultButton(this, "b_save", "保存");
    QPushButton* clear = makeNonDefaultButton(this, "b_clear", "清空");
    QPushButton* hint = makeNonDefaultButton(this, "b_hint", "提示");
    connect(ok, &QPushButton::clicked, this, &RemovalListDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(load, &QPushButton::clicked, this, &RemovalListDialog::loadList);
    connect(save, &QPushButton::clicked, this, &RemovalListDialog::saveList);
    // Clearing only empties the memo; nothing is applied until OK.
    connect(clear, &QPushButton::clicked, listMemo_, &QPlainTextEdit::clear);
    connect(hint, &QPushButton::clicked, this,
            [this] { showMessage(hintText(mainCount_), this, QString::fromUtf8(kRemovalHintTitle)); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ok, cancel, load, save, clear, hint}) buttons->addWidget(b);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(listMemo_, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addLayout(body, 1);
}

bool RemovalListDialog::removeTickets(int mainCount, const ApplyList& apply) {
    // Clamped to 1..7, so a count of 9 becomes 7 and 0 becomes 1.
    mainCount_ = std::clamp(mainCount, 1, kMaxTicketNumbers);
    apply_ = apply;
    listMemo_->setFocus();
    const bool applied = exec() == QDialog::Accepted;
    // The callback is dropped after each run, so whatever it captures is not kept between uses and
    // a later accept without a callback just closes.
    apply_ = nullptr;
    return applied;
}

void RemovalListDialog::accept() {
    // With no callback, OK closes without checking the lines.
    if (apply_) {
        const std::string message = apply_(memoLines());
        // A non-empty answer means the list was refused: the message is shown and the dialog stays
        // open with the memo as typed.
        if (!message.empty()) {
            showMessage(fromUtf8(message), this);
            return;
        }
    }
    QDialog::accept();
}

QString RemovalListDialog::hintText(int mainCount) {
    // Clamped again because this static function can be called directly; the count indexes
    // kRemovalExamples, whose valid indexes are 0..7.
    const int count = std::clamp(mainCount, 1, kMaxTicketNumbers);
    return QStringLiteral("号码组格式如：") +
           QString::fromUtf8(kRemovalExamples[static_cast<std::size_t>(count)]) +
           QStringLiteral("，当输完一条组号，可按回车键换行输入下一条组号（不能留空行,号码间只能一个空格）");
}

std::vector<std::string> RemovalListDialog::memoLines() const {
    QStringList lines = listMemo_->toPlainText().split('\n');
    // A trailing newline would split into an empty last line, and only that one is dropped. So "01
    // 02\n" gives one line, while blank lines in the middle still reach the callback.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) out.push_back(toUtf8(line));
    return out;
}

void RemovalListDialog::loadList() {
    const QString name = platform().files->openFile(this, QString::fromUtf8(kRemovalLoadTitle),
                                                    fileDialogFilter(kRemovalListFilter));
    // An empty name means the file dialog was cancelled.
    if (name.isEmpty()) return;
    const std::filesystem::path path(toUtf8(name));
    const auto bytes = readFileBytes(path);
    // On a read failure the error is shown and the memo keeps its text.
    if (!bytes) {
        showMessage(fromUtf8(bytes.error()), this);
        return;
    }
    QStringList lines;
    // The lines from readGbkLines are rejoined with "\n" and replace the memo's whole text.
    for (const std::string& line : readGbkLines(*bytes)) lines << fromUtf8(line);
    listMemo_->setPlainText(lines.join('\n'));
}

void RemovalListDialog::saveList() {
    const QString name = platform().files->saveFile(this, QString::fromUtf8(kRemovalSaveTitle),
                                                    fileDialogFilter(kRemovalSaveFilter));
    if (name.isEmpty()) return;
    // The chosen name is passed through withExtension with ".txt" before writing.
    const std::filesystem::path path(withExtension(toUtf8(name), ".txt"));
    // The memo's lines are joined by joinGbkLines and written with writeFileAtomically; on failure
    // its error is shown.
    if (Status saved = writeFileAtomically(path, joinGbkLines(memoLines())); !saved)
        showMessage(fromUtf8(saved.error()), this);
}

}  // namespace qorvel
