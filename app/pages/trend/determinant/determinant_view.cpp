/*
 * Builds the 行列式 sub-page: the drawing host i_hns, which paints one matrix per draw of the current
 * page followed by the selection area, and the tab widget pc_hns, which holds the operations tab
 * and the three filter tabs. The operations controls change the page size, the matrices per row,
 * the list choice, or the cursor in workspace().mainStore, and each action ends by calling
 * drawDeterminants. That call rebuilds entries_ from the store and asks the host to repaint. The
 * renderer draws from determinant_, entries_ and selection_ and stores the selection area it
 * returns; picturePressed hit-tests against that stored area, so clicks respond only after a
 * paint. The filter tabs read determinant_ through determinant().
 */
#include "app/pages/trend/determinant/determinant_view.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "app/app_state.h"
#include "app/pages/trend/determinant/determinant_filter_tabs.h"
#include "app/pages/trend/determinant/matrix_design_dialog.h"
#include "app/pages/trend/trend_page.h"
#include "core/text/number_text.h"
#include "ui/drawing_host.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

// perPage parses the chosen text as a number, so the order of this list only sets the order of the
// combo entries.
constexpr std::array kPageSizes = {2,  4,  6,  8,  9,  10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26,
                                   27, 28, 30, 32, 33, 34, 35, 36, 38, 40, 42, 44, 45, 46, 48, 49, 50};
// 14 is in kPageSizes, and setCurrentText selects the entry by its text.
constexpr int kDefaultPageSize = 14;
// Entries run from 1 to 12, and perRow is the index plus one, so the default of 7 selects index 6.
constexpr int kMaxPerRow = 12;
constexpr int kDefaultPerRow = 7;
// Each custom-size combo holds only its single value and stays disabled, so the custom size is
// always 3 × 5.
constexpr int kSelfSizeColumns = 3, kSelfSizeRows = 5;
constexpr int kRegularSide = 5;
constexpr int kClearedByRightClick = 50;  // a right click clears the ticks of 1…50
constexpr int kTabHeight = 150;
// The filter is in "description|pattern" form and is converted by fileDialogFilter before use.
constexpr const char* kMatrixFilter = "矩阵文件(*.jz)|*.jz";
constexpr const char* kMatrixSaveTitle = "保存矩阵文件";

// A read-only field for displaying the current determinant's name or size.
QLineEdit* shownField(QWidget* parent, const char* name, int width) {
    QLineEdit* e = makeEdit(parent, name);
    e->setReadOnly(true);
    e->setFixedWidth(width);
    return e;
}

}  // namespace

// The renderer ignores its two int arguments and overwrites selectionArea_ on every paint. The
// filter tabs get this view as their source. loadList fills cb_sort before anything calls
// applyListChoice.
DeterminantView::DeterminantView(TrendPage* page, QWidget* parent) : TrendSubPage(page, parent) {
    i_hns = named(new DrawingHost(this), "i_hns");
    i_hns->setCrosshairEnabled(false);
    i_hns->setRenderer([this](DrawSurface& s, int, int) {
        selectionArea_ = qorvel::drawDeterminants(s, {&determinant_, &entries_, &selection_, perPage(), perRow()});
    });
    connect(i_hns, &DrawingHost::clicked, this,
            [this](int, int, QPoint pos, Qt::MouseButton button) { picturePressed(pos, button); });

    pc_hns = named(new QTabWidget(this), "pc_hns");
    pc_hns->setFixedHeight(kTabHeight);
    pc_hns->addTab(buildOperationsTab(), QString::fromUtf8("行列式操作"));
    auto* count = named(new DeterminantCountTab(this, pc_hns), "ts_hns_count");
    auto* empty = named(new DeterminantEmptyTab(this, pc_hns), "ts_hns_empty");
    auto* pattern = named(new DeterminantPatternTab(this, pc_hns), "ts_hns_pattern");
    pc_hns->addTab(count, QString::fromUtf8("行列式出号个数过滤设置"));
    pc_hns->addTab(empty, QString::fromUtf8("空行空列过滤设置"));
    pc_hns->addTab(pattern, QString::fromUtf8("行列形态过滤设置"));
    // Whenever the user moves between tabs, both size displays are refreshed from determinant_.
    connect(pc_hns, &QTabWidget::currentChanged, this, [empty, pattern] {
        empty->showSize();
        pattern->showSize();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(i_hns, 1);
    layout->addWidget(pc_hns);
    loadList();
    // Showing the trend analysis page clears the ticks of 1…50 in the selection area.
    page->installEventFilter(this);
}

QWidget* DeterminantView::buildOperationsTab() {
    auto* tab = named(new QWidget(this), "ts_hns_operations");
    cb_hns_showqs = makeCombo(tab, "cb_hns_showqs");
    for (int p : kPageSizes) cb_hns_showqs->addItem(QString::number(p));
    cb_hns_showqs->setCurrentText(QString::number(kDefaultPageSize));
    cb_hns_x_count = makeCombo(tab, "cb_hns_x_count");
    for (int n = 1; n <= kMaxPerRow; ++n) cb_hns_x_count->addItem(QString::number(n));
    cb_hns_x_count->setCurrentIndex(kDefaultPerRow - 1);
    cb_sort = makeCombo(tab, "cb_sort");
    // Random and designed orders write "自定义行列式" into the box without adding it to the list.
    cb_sort->setEditable(true);
    // NoInsert together with a read-only line edit means code can put text in the box with
    // setEditText, but the user cannot type and no entry is ever added.
    cb_sort->setInsertPolicy(QComboBox::NoInsert);
    cb_sort->lineEdit()->setReadOnly(true);
    cb_sort->setMinimumWidth(150);
    rb_55 = makeRadio(tab, "rb_55", "5 X 5");
    rb_55->setChecked(true);
    rb_selfsize = makeRadio(tab, "rb_selfsize", "自定义");
    cb_selfsize_col = makeCombo(tab, "cb_selfsize_col");
    cb_selfsize_col->addItem(QString::number(kSelfSizeColumns));
    cb_selfsize_row = makeCombo(tab, "cb_selfsize_row");
    cb_selfsize_row->addItem(QString::number(kSelfSizeRows));
    cb_selfsize_col->setEnabled(false);
    cb_selfsize_row->setEnabled(false);
    e_hnsqs = makeEdit(tab, "e_hnsqs");
    e_hnsqs->setFixedWidth(80);
    Button3 = makeButton(tab, "Button3", "跳转");
    Button4 = makeButton(tab, "Button4", "上一页");
    Button5 = makeButton(tab, "Button5", "下一页");
    Button13 = makeButton(tab, "Button13", "上一条");
    Button14 = makeButton(tab, "Button14", "下一条");
    b_genrandsx = makeButton(tab, "b_genrandsx", "产生随机顺序  ");
    b_modrandsx = makeButton(tab, "b_modrandsx", "设置行列式");
    e_hns_qm = shownField(tab, "e_hns_qm", 140);
    e_hns_c = shownField(tab, "e_hns_c", 30);
    e_hns_r = shownField(tab, "e_hns_r", 30);

    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(6, 6, 6, 6);
    auto* first = new QHBoxLayout;
    first->addWidget(makeLabel(tab, "每页行列个数"));
    first->addWidget(cb_hns_showqs);
    first->addWidget(makeLabel(tab, "每排行列个数"));
    first->addWidget(cb_hns_x_count);
    first->addSpacing(10);
    first->addWidget(makeLabel(tab, "行列类型"));
    first->addWidget(cb_sort);
    first->addSpacing(10);
    first->addWidget(rb_55);
    first->addWidget(rb_selfsize);
    first->addWidget(cb_selfsize_col);
    first->addWidget(makeLabel(tab, "X"));
    first->addWidget(cb_selfsize_row);
    first->addStretch();
    auto* second = new QHBoxLayout;
    second->addWidget(makeLabel(tab, "转到"));
    second->addWidget(e_hnsqs);
    second->addWidget(makeLabel(tab, "期"));
    for (QPushButton* b : {Button3, Button4, Button5, Button13, Button14, b_genrandsx, b_modrandsx})
        second->addWidget(b);
    second->addStretch();
    auto* third = new QHBoxLayout;
    third->addWidget(makeLabel(tab, "当前行列式："));
    third->addWidget(e_hns_qm);
    third->addWidget(e_hns_c);
    third->addWidget(makeLabel(tab, "X"));
    third->addWidget(e_hns_r);
    third->addStretch();
    grid->addLayout(first, 0, 0);
    grid->addLayout(second, 1, 0);
    grid->addLayout(third, 2, 0);

    // A change of page size or per-row count redraws; perPage and perRow are read fresh at draw
    // time.
    for (QComboBox* c : {cb_hns_showqs, cb_hns_x_count})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { drawDeterminants(); });
    connect(cb_sort, &QComboBox::activated, this, [this] { applyListChoice(); });
    connect(rb_55, &QRadioButton::clicked, this, [this] { chooseRegular(); });
    connect(rb_selfsize, &QRadioButton::clicked, this, [this] { chooseRegular(); });
    connect(Button3, &QPushButton::clicked, this, [this] { jump(); });
    // The lambdas capture a reference to workspace().mainStore, taken once here.
    DrawStore& store = workspace().mainStore;
    connect(Button4, &QPushButton::clicked, this, [this, &store] {
        pageBack(store, perPage());
        drawDeterminants();
    });
    connect(Button5, &QPushButton::clicked, this, [this, &store] {
        pageForward(store, perPage());
        drawDeterminants();
    });
    connect(Button13, &QPushButton::clicked, this, [this, &store] {
        drawBack(store);
        drawDeterminants();
    });
    connect(Button14, &QPushButton::clicked, this, [this, &store] {
        drawForward(store);
        drawDeterminants();
    });
    // The seed is the current milliseconds since the epoch, truncated to 32 bits.
    connect(b_genrandsx, &QPushButton::clicked, this,
            [this] { randomiseOrder(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch())); });
    connect(b_modrandsx, &QPushButton::clicked, this, [this] { designMatrix(); });
    return tab;
}

// Parses the combo text, so "14" gives 14.
int DeterminantView::perPage() const {
    return cb_hns_showqs->currentText().toInt();
}

// Index 0 gives 1 matrix per row, index 11 gives 12.
int DeterminantView::perRow() const {
    return cb_hns_x_count->currentIndex() + 1;
}

// The list from its file; when that cannot be read (or created) the defaults, with the reason shown.
void DeterminantView::loadList() {
    // If the list cannot be loaded, the reason is shown and the combo is still filled, with the
    // defaults.
    const Result<std::vector<std::string>> list = loadDeterminantList(workspace());
    if (!list) showMessage(fromUtf8(list.error()), this);
    cb_sort->clear();
    for (const std::string& name : list ? *list : defaultDeterminantList()) cb_sort->addItem(fromUtf8(name));
    // Index 0 is the same entry that chooseRegular selects.
    cb_sort->setCurrentIndex(0);
}

// On each Show event of the page, the ticks 1 to 50 are cleared. The event is still passed to the
// base filter, so it is not swallowed here.
bool DeterminantView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == page())
        for (int n = 1; n <= kClearedByRightClick; ++n) selection_[static_cast<std::size_t>(n)] = false;
    return TrendSubPage::eventFilter(watched, event);
}

// Positions the cursor for the page size, then redraws only through applyListChoice. A missing
// built-in file or a read error therefore leaves the earlier picture in place.
void DeterminantView::refresh() {
    positionForShow(workspace().mainStore, perPage());
    applyListChoice();
}

// Rebuilds the page from the cursor using the current page size and the main count, then asks the
// host to repaint, which also refreshes selectionArea_.
void DeterminantView::drawDeterminants() {
    entries_ = determinantPage(workspace().mainStore, perPage(), workspace().params.mainCount);
    i_hns->redraw();
}

void DeterminantView::showDeterminant() {
    e_hns_qm->setText(fromUtf8(determinant_.name));
    e_hns_c->setText(QString::number(determinant_.columns));
    e_hns_r->setText(QString::number(determinant_.rows));
}

// Three cases, decided by the combo text. For the regular name, the size comes from rb_55: 5 × 5,
// or 3 × 5 when 自定义 is checked.
void DeterminantView::applyListChoice() {
    const QString text = cb_sort->currentText();
    if (text == QString::fromUtf8(kRegularDeterminantName)) {
        determinant_.order = regularOrder();
        const bool square = rb_55->isChecked();
        determinant_.columns = square ? kRegularSide : kSelfSizeColumns;
        determinant_.rows = square ? kRegularSide : kSelfSizeRows;
        determinant_.name = kRegularDeterminantName;
        showDeterminant();
        drawDeterminants();
        return;
    }
    // findText returns -1 for text not in the list. Unknown text, the custom text or index 0 only
    // redraw, keeping the current determinant_.
    const int k = cb_sort->findText(text);
    if (text == QString::fromUtf8(kCustomDeterminantText) || k <= 0) {
        drawDeterminants();
        return;
    }
    // Built-in entry k is read from its own numbered file in the workspace.
    const std::filesystem::path file = workspace().file(builtInDeterminantFile(k));
    std::error_code ec;
    // A slot nothing was stored in yet leaves the view as it was.
    if (!std::filesystem::exists(file, ec)) return;
    // On a read failure the message is shown and neither the fields nor the picture are updated.
    if (Status read = readMatrixFile(file, determinant_); !read) {
        showMessage(fromUtf8(read.error()), this);
        return;
    }
    showDeterminant();
    drawDeterminants();
}

// Both size radios route here. The index is set first and then the edit text, so applyListChoice
// sees the regular name whatever text item 0 holds.
void DeterminantView::chooseRegular() {
    cb_sort->setCurrentIndex(0);
    cb_sort->setEditText(QString::fromUtf8(kRegularDeterminantName));
    applyListChoice();
}

// The current column and row counts are kept; only the order and the name change. Because the box
// shows the custom text, a later applyListChoice only redraws and does not reload this
// determinant.
void DeterminantView::randomiseOrder(uint32_t seed) {
    cb_sort->setEditText(QString::fromUtf8(kCustomDeterminantText));
    determinant_.name = kRandomDeterminantName;
    determinant_.order = randomOrder(determinant_.columns, determinant_.rows, seed);
    showDeterminant();
    drawDeterminants();
}

// Empty input is ignored without a message, and text that is not a whole number gets a message.
// Only a parsed number moves the cursor.
void DeterminantView::jump() {
    const QString text = e_hnsqs->text().trimmed();
    if (text.isEmpty()) return;
    const auto issue = parseWholeNumber(toUtf8(text));
    if (!issue) {
        showMessage(invalidNumberMessage(text), this);
        return;
    }
    jumpToIssue(workspace().mainStore, *issue);
    drawDeterminants();
}

// A left click toggles the value at the clicked position. Positions are one-based, so position 3
// reads order[2]; if that value is 7, selection_[7] flips. A right click clears 1 to 50, and any
// other button does nothing.
void DeterminantView::picturePressed(QPoint pos, Qt::MouseButton button) {
    if (!selectionArea_) return;
    const SelectionArea& a = *selectionArea_;
    // The hit rectangle is built from the origin and geometry of the last paint.
    const Rect area{a.origin.x, a.origin.y, a.origin.x + a.geometry.width, a.origin.y + a.geometry.height};
    if (!area.contains({pos.x(), pos.y()})) return;
    if (button == Qt::LeftButton) {
        const auto position = selectionPosition(a.geometry, a.origin, determinant_, {pos.x(), pos.y()});
        if (!position) return;
        const int v = determinant_.order[static_cast<std::size_t>(*position - 1)];
        if (v > kEmptyCell) return;  // 100 cannot be selected
        selection_[static_cast<std::size_t>(v)] = !selection_[static_cast<std::size_t>(v)];
    } else if (button == Qt::RightButton) {
        for (int n = 1; n <= kClearedByRightClick; ++n) selection_[static_cast<std::size_t>(n)] = false;
    } else {
        return;
    }
    drawDeterminants();
}

// Cancelling the design dialog, or getting no design from it, abandons everything. The names are
// cb_sort entries 1 up to kBuiltInDeterminants. Rejecting the save dialog, or a failed write,
// still applies the design.
void DeterminantView::designMatrix() {
    MatrixDesignDialog design(this);
    if (design.exec() != QDialog::Accepted) return;
    const std::optional<Determinant> designed = design.design();
    if (!designed) return;
    QStringList names;
    for (int k = 1; k < cb_sort->count() && k <= kBuiltInDeterminants; ++k) names << cb_sort->itemText(k);
    MatrixSaveDialog save(names, this);
    if (save.exec() == QDialog::Accepted) {
        Status saved;
        if (save.choice() == MatrixSaveDialog::BuiltIn && !names.isEmpty()) {
            // builtInIndex is zero-based and combo entry 0 is skipped, so builtInIndex 0 gives k =
            // 1, names[0] and builtInDeterminantFile(1). The list is written first, and the matrix
            // file is written only if that succeeds.
            const int k = save.builtInIndex() + 1;
            names[k - 1] = fromUtf8(designed->name);
            cb_sort->setItemText(k, names[k - 1]);
            std::vector<std::string> builtIn;
            for (const QString& n : names) builtIn.push_back(toUtf8(n));
            saved = writeDeterminantList(workspace(), builtIn);
            if (saved) saved = writeMatrixFile(workspace().file(builtInDeterminantFile(k)), *designed);
        } else if (save.choice() == MatrixSaveDialog::SaveAs) {
            QString path = platform().files->saveFileIn(this, QString::fromUtf8(kMatrixSaveTitle),
                                                        fileDialogFilter(kMatrixFilter),
                                                        fromUtf8(workspace().programFolder.string()));
            // Cancelling the file dialog abandons the whole design.
            if (path.isEmpty()) return;
            // A path with ".jz" anywhere in it is kept as it is; otherwise ".jz" is appended.
            if (!path.contains(".jz")) path += ".jz";
            saved = writeMatrixFile(path.toStdString(), *designed);
        }
        if (!saved) showMessage(fromUtf8(saved.error()), this);
    }
    applyDesign(*designed);
}

// Replaces the whole determinant, including its size and name. The box shows the custom text, so
// applyListChoice will not reload over the design.
void DeterminantView::applyDesign(const Determinant& design) {
    determinant_ = design;
    cb_sort->setEditText(QString::fromUtf8(kCustomDeterminantText));
    showDeterminant();
    drawDeterminants();
}

}  // namespace qorvel
