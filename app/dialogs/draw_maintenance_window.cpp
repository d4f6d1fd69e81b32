#include "app/dialogs/draw_maintenance_window.h"

#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/analysis/draw_maintenance/maintenance_cells.h"
#include "app/app_state.h"
#include "app/dialogs/draw_masks.h"
#include "app/dialogs/graphical_entry_dialog.h"
#include "app/dialogs/draw_edit_dialog.h"
#include "app/pages/online_update.h"
#include "app/status_line.h"
#include "core/draws/draw_entry.h"
#include "core/draws/graphical_entry.h"
#include "core/draws/history_edit.h"
#include "core/draws/import_export.h"
#include "ui/cell_table_model.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr const char* kNumberColumnSample = " 红号一 ";
constexpr const char* kIssueColumnSample = " 2009001 ";
constexpr const char* kGridStyle =
    "QHeaderView::section { background: rgb(255,203,179); color: black; border: 0px;"
    " border-right: 1px solid rgb(200,160,140); border-bottom: 1px solid rgb(200,160,140); padding: 2px; }";

// A file name from a dialog as the core's file functions take it.
std::filesystem::path filePath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

}  // namespace

DrawMaintenanceWindow::DrawMaintenanceWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("f_gxsjq");
    setWindowTitle(QString::fromUtf8(kMaintenanceCaption));
    model_ = new CellTableModel(this);
    sg_sjk = new QTableView(this);
    sg_sjk->setObjectName("sg_sjk");
    sg_sjk->setModel(model_);
    sg_sjk->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_sjk->setSelectionBehavior(QAbstractItemView::SelectItems);
    sg_sjk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_sjk->verticalHeader()->hide();
    sg_sjk->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg_sjk->horizontalHeader()->setHighlightSections(false);
    sg_sjk->setStyleSheet(kGridStyle);

    auto* top = new QHBoxLayout;
    top->addWidget(sg_sjk, 1);
    top->addWidget(buildButtons());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buildEntryGroup());
    resize(kWindowWidth, kWindowHeight);
}

QWidget* DrawMaintenanceWindow::buildButtons() {
    auto* panel = new QWidget(this);
    b_modify = makeNonDefaultButton(panel, "b_modify", "修改");
    b_delete = makeNonDefaultButton(panel, "b_delete", "删除");
    Button4 = makeNonDefaultButton(panel, "Button4", "清空");
    b_adddr = makeNonDefaultButton(panel, "b_adddr", "追加导入");
    b_overlapdr = makeNonDefaultButton(panel, "b_overlapdr", "覆盖导入");
    b_dc = makeNonDefaultButton(panel, "b_dc", "导出");
    Button1 = makeNonDefaultButton(panel, "Button1", "在线更新");
    connect(b_modify, &QPushButton::clicked, this, &DrawMaintenanceWindow::modifySelected);
    connect(b_delete, &QPushButton::clicked, this, &DrawMaintenanceWindow::deleteSelected);
    connect(Button4, &QPushButton::clicked, this, &DrawMaintenanceWindow::clearAll);
    connect(b_adddr, &QPushButton::clicked, this, [this] { importFile(false); });
    connect(b_overlapdr, &QPushButton::clicked, this, [this] { importFile(true); });
    connect(b_dc, &QPushButton::clicked, this, &DrawMaintenanceWindow::exportFile);
    connect(Button1, &QPushButton::clicked, this, &DrawMaintenanceWindow::updateOnline);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {b_modify, b_delete, Button4}) column->addWidget(b);
    column->addSpacing(24);
    for (QPushButton* b : {b_adddr, b_overlapdr, b_dc}) column->addWidget(b);
    column->addSpacing(24);
    column->addWidget(Button1);
    column->addStretch();
    return panel;
}

QGroupBox* DrawMaintenanceWindow::buildEntryGroup() {
    gb_add = new QGroupBox(QStringLiteral("数据添加"), this);
    gb_add->setObjectName("gb_add");
    gb_add->installEventFilter(this);
    e_qs = makeEdit(gb_add, "e_qs");
    l_zh = new QLabel(gb_add);
    l_zh->setObjectName("l_zh");
    e_zh = makeEdit(gb_add, "e_zh");
    l_spec = new QLabel(gb_add);
    l_spec->setObjectName("l_spec");
    e_spec = makeEdit(gb_add, "e_spec");
    Button2 = makeNonDefaultButton(gb_add, "Button2", "添加");
    b_picadd = makeNonDefaultButton(gb_add, "b_picadd", "图形化添加");
    b_picadd->hide();
    connect(Button2, &QPushButton::clicked, this, &DrawMaintenanceWindow::addFromEditors);
    connect(b_picadd, &QPushButton::clicked, this, &DrawMaintenanceWindow::addGraphically);
    // Enter in any editor adds the draw, as the window's default action.
    for (QLineEdit* e : {e_qs, e_zh, e_spec})
        connect(e, &QLineEdit::returnPressed, this, &DrawMaintenanceWindow::addFromEditors);

    auto* grid = new QGridLayout(gb_add);
    grid->addWidget(new QLabel(QStringLiteral("期数:"), gb_add), 0, 0);
    grid->addWidget(e_qs, 0, 1);
    grid->addWidget(l_zh, 0, 2);
    grid->addWidget(e_zh, 0, 3);
    grid->addWidget(l_spec, 0, 4);
    grid->addWidget(e_spec, 0, 5);
    grid->addWidget(Button2, 0, 6);
    grid->addWidget(b_picadd, 0, 7);
    grid->setColumnStretch(3, 3);
    grid->setColumnStretch(5, 1);
    return gb_add;
}

void DrawMaintenanceWindow::showEvent(QShowEvent* event) {
    prepare();
    QDialog::showEvent(event);
}

bool DrawMaintenanceWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gb_add && event->type() == QEvent::MouseButtonDblClick) b_picadd->show();
    return QDialog::eventFilter(watched, event);
}

void DrawMaintenanceWindow::prepare() {
    const Workspace& ws = workspace();
    // The special editor is offered whenever the type has special numbers, since adding a draw of such
    // a type needs them.
    const int specials = effectiveSpecialCount(ws.params);
    applyIssueMask(e_qs);
    applyNumberMask(e_zh, ws.params.mainCount);
    applyNumberMask(e_spec, specials);
    l_zh->setText(fromUtf8(ws.mainLabel()));
    l_spec->setText(fromUtf8(ws.specialLabel()));
    l_spec->setVisible(specials > 0);
    e_spec->setVisible(specials > 0);
    refreshGrid();
}

void DrawMaintenanceWindow::refreshGrid() {
    model_->setTable(maintenanceCellTable(workspace()));
    const QFontMetrics metrics(sg_sjk->font());
    sg_sjk->setColumnWidth(0, metrics.horizontalAdvance(QString::fromUtf8(kIssueColumnSample)) + 8);
    const int numberWidth = metrics.horizontalAdvance(QString::fromUtf8(kNumberColumnSample));
    for (int c = 1; c < model_->columnCount(); ++c) sg_sjk->setColumnWidth(c, numberWidth);
    const int last = model_->rowCount() - 1;
    if (last >= 0 && model_->columnCount() > 1) {
        const QModelIndex cell = model_->index(last, 1);
        sg_sjk->setCurrentIndex(cell);
        sg_sjk->scrollTo(cell);
    }
    sg_sjk->setFocus();
}

int DrawMaintenanceWindow::selectedDrawRow() const {
    const QModelIndex current = sg_sjk->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void DrawMaintenanceWindow::showOutcome(const std::string& message) {
    if (!message.empty()) showMessage(fromUtf8(message), this);
}

void DrawMaintenanceWindow::clearEditors() {
    e_qs->clear();
    e_zh->clear();
    e_spec->clear();
}

void DrawMaintenanceWindow::addFromEditors() {
    const DrawEditorTexts texts{toUtf8(e_qs->text()), toUtf8(e_zh->text()), toUtf8(e_spec->text())};
    const EntryOutcome outcome = addDrawFromEditors(workspace(), texts);
    showOutcome(outcome.message);
    if (!outcome.clearEditors && !outcome.stored) return;
    if (outcome.clearEditors) clearEditors();
    refreshGrid();
}

void DrawMaintenanceWindow::modifySelected() {
    Workspace& ws = workspace();
    const int row = selectedDrawRow();
    const std::optional<DrawEditorTexts> current = editorTextsForRow(ws, row);
    if (!current) {
        showMessage(QString::fromUtf8(kSelectDrawToModifyMessage), this);
        return;
    }
    const int specials = effectiveSpecialCount(ws.params);
    drawEditDialog->applyTypeMasks(ws.params.mainCount, specials, fromUtf8(ws.mainLabel()),
                           fromUtf8(ws.specialLabel()));
    const auto edited =
        drawEditDialog->editTexts(QString::fromUtf8(kModifyDialogCaption), *current, true, specials > 0);
    if (!edited) return;
    const EntryOutcome outcome = modifyDrawFromEditors(ws, row, *edited);
    showOutcome(outcome.message);
    if (!outcome.stored) return;
    drawEditDialog->clearEditors();
    refreshGrid();
}

void DrawMaintenanceWindow::deleteSelected() {
    const int row = selectedDrawRow();
    if (!isDrawRow(workspace().mainStore, row)) {
        showMessage(QString::fromUtf8(kSelectDrawToDeleteMessage), this);
        return;
    }
    if (!askYesNo(QString::fromUtf8(kDeleteQuestion), QString::fromUtf8(kDeleteTitle), this)) return;
    showOutcome(deleteDrawAtRow(workspace(), row).error());
    refreshGrid();
}

void DrawMaintenanceWindow::clearAll() {
    if (!askYesNo(QString::fromUtf8(kClearQuestion), QString::fromUtf8(kClearTitle), this)) return;
    showOutcome(clearHistory(workspace()).error());
    refreshGrid();
}

void DrawMaintenanceWindow::addGraphically() {
    graphicalEntryDialog->e_qs->clear();
    graphicalEntryDialog->setWindowTitle(QString::fromUtf8(kGraphicalEntryCaption));
    graphicalEntryDialog->exec();
    refreshGrid();
}

void DrawMaintenanceWindow::importFile(bool replace) {
    const QString title = QString::fromUtf8(replace ? kReplaceImportTitle : kAppendImportTitle);
    const QString name = platform().files->openFile(this, title, fileDialogFilter(kImportFilter));
    if (name.isEmpty()) return;
    const Result<ImportCounts> result =
        importDrawFile(workspace(), filePath(name), replace ? ImportMode::Replace : ImportMode::Append);
    showOutcome(result.error());
    if (result) confirmInStatusBar(fromUtf8(importSummary(*result)));
    refreshGrid();
}

void DrawMaintenanceWindow::exportFile() {
    Workspace& ws = workspace();
    const QString chosen =
        platform().files->saveFile(this, QString::fromUtf8(kExportTitle), fileDialogFilter(kExportFilter));
    if (chosen.isEmpty()) return;
    const QString name = fromUtf8(withTextExtension(toUtf8(chosen)));
    // A type without special numbers has nothing to ask about.
    const bool withSpecials =
        effectiveSpecialCount(ws.params) > 0 && askYesNo(fromUtf8(exportSpecialQuestion(ws.specialLabel())),
                                                         QString::fromUtf8(kExportQuestionTitle), this);
    const Status exported = exportDrawFile(ws.mainStore, ws.params, filePath(name), withSpecials);
    showOutcome(exported.error());
    if (exported)
        confirmInStatusBar(QStringLiteral("已导出%1期到 ").arg(ws.mainStore.count()) +
                           QDir::toNativeSeparators(name));
}

void DrawMaintenanceWindow::updateOnline() {
    // The run shows and hides the wait notice "在线更新中，请稍候." itself.
    runOnlineUpdateFromButton();
    refreshGrid();
}

}  // namespace qorvel
