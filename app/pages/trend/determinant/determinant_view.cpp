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

constexpr std::array kPageSizes = {2,  4,  6,  8,  9,  10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26,
                                   27, 28, 30, 32, 33, 34, 35, 36, 38, 40, 42, 44, 45, 46, 48, 49, 50};
constexpr int kDefaultPageSize = 14;
constexpr int kMaxPerRow = 12;
constexpr int kDefaultPerRow = 7;
constexpr int kSelfSizeColumns = 3, kSelfSizeRows = 5;
constexpr int kRegularSide = 5;
constexpr int kClearedByRightClick = 50;  // a right click clears the ticks of 1…50
constexpr int kTabHeight = 150;
constexpr const char* kMatrixFilter = "矩阵文件(*.jz)|*.jz";
constexpr const char* kMatrixSaveTitle = "保存矩阵文件";

QLineEdit* shownField(QWidget* parent, const char* name, int width) {
    QLineEdit* e = makeEdit(parent, name);
    e->setReadOnly(true);
    e->setFixedWidth(width);
    return e;
}

}  // namespace

DeterminantView::DeterminantView(TrendPage* page, QWidget* parent) : TrendSubPage(page, parent) {
    pictureHost_ = named(new DrawingHost(this), "i_hns");
    pictureHost_->setCrosshairEnabled(false);
    pictureHost_->setRenderer([this](DrawSurface& s, int, int) {
        selectionArea_ =
            qorvel::drawDeterminants(s, {&determinant_, &entries_, &selection_, perPage(), perRow()});
    });
    connect(pictureHost_, &DrawingHost::clicked, this,
            [this](int, int, QPoint pos, Qt::MouseButton button) { picturePressed(pos, button); });

    tabs_ = named(new QTabWidget(this), "pc_hns");
    tabs_->setFixedHeight(kTabHeight);
    tabs_->addTab(buildOperationsTab(), QString::fromUtf8("行列式操作"));
    auto* count = named(new DeterminantCountTab(this, tabs_), "ts_hns_count");
    auto* empty = named(new DeterminantEmptyTab(this, tabs_), "ts_hns_empty");
    auto* pattern = named(new DeterminantPatternTab(this, tabs_), "ts_hns_pattern");
    tabs_->addTab(count, QString::fromUtf8("行列式出号个数过滤设置"));
    tabs_->addTab(empty, QString::fromUtf8("空行空列过滤设置"));
    tabs_->addTab(pattern, QString::fromUtf8("行列形态过滤设置"));
    connect(tabs_, &QTabWidget::currentChanged, this, [empty, pattern] {
        empty->showSize();
        pattern->showSize();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(pictureHost_, 1);
    layout->addWidget(tabs_);
    loadList();
    // Showing the trend analysis page clears the ticks of 1…50 in the selection area.
    page->installEventFilter(this);
}

QWidget* DeterminantView::buildOperationsTab() {
    auto* tab = named(new QWidget(this), "ts_hns_operations");
    perPageBox_ = makeCombo(tab, "cb_hns_showqs");
    for (int p : kPageSizes) perPageBox_->addItem(QString::number(p));
    perPageBox_->setCurrentText(QString::number(kDefaultPageSize));
    perRowBox_ = makeCombo(tab, "cb_hns_x_count");
    for (int n = 1; n <= kMaxPerRow; ++n) perRowBox_->addItem(QString::number(n));
    perRowBox_->setCurrentIndex(kDefaultPerRow - 1);
    listChoiceBox_ = makeCombo(tab, "cb_sort");
    // Random and designed orders write "自定义行列式" into the box without adding it to the list.
    listChoiceBox_->setEditable(true);
    listChoiceBox_->setInsertPolicy(QComboBox::NoInsert);
    listChoiceBox_->lineEdit()->setReadOnly(true);
    listChoiceBox_->setMinimumWidth(150);
    regularSizeRadio_ = makeRadio(tab, "rb_55", "5 X 5");
    regularSizeRadio_->setChecked(true);
    customSizeRadio_ = makeRadio(tab, "rb_selfsize", "自定义");
    customColumnsBox_ = makeCombo(tab, "cb_selfsize_col");
    customColumnsBox_->addItem(QString::number(kSelfSizeColumns));
    customRowsBox_ = makeCombo(tab, "cb_selfsize_row");
    customRowsBox_->addItem(QString::number(kSelfSizeRows));
    customColumnsBox_->setEnabled(false);
    customRowsBox_->setEnabled(false);
    jumpIssueField_ = makeEdit(tab, "e_hnsqs");
    jumpIssueField_->setFixedWidth(80);
    jumpButton_ = makeButton(tab, "Button3", "跳转");
    previousPageButton_ = makeButton(tab, "Button4", "上一页");
    nextPageButton_ = makeButton(tab, "Button5", "下一页");
    previousDrawButton_ = makeButton(tab, "Button13", "上一条");
    nextDrawButton_ = makeButton(tab, "Button14", "下一条");
    randomOrderButton_ = makeButton(tab, "b_genrandsx", "产生随机顺序  ");
    designButton_ = makeButton(tab, "b_modrandsx", "设置行列式");
    determinantNameField_ = shownField(tab, "e_hns_qm", 140);
    columnCountField_ = shownField(tab, "e_hns_c", 30);
    rowCountField_ = shownField(tab, "e_hns_r", 30);

    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(6, 6, 6, 6);
    auto* first = new QHBoxLayout;
    first->addWidget(makeLabel(tab, "每页行列个数"));
    first->addWidget(perPageBox_);
    first->addWidget(makeLabel(tab, "每排行列个数"));
    first->addWidget(perRowBox_);
    first->addSpacing(10);
    first->addWidget(makeLabel(tab, "行列类型"));
    first->addWidget(listChoiceBox_);
    first->addSpacing(10);
    first->addWidget(regularSizeRadio_);
    first->addWidget(customSizeRadio_);
    first->addWidget(customColumnsBox_);
    first->addWidget(makeLabel(tab, "X"));
    first->addWidget(customRowsBox_);
    first->addStretch();
    auto* second = new QHBoxLayout;
    second->addWidget(makeLabel(tab, "转到"));
    second->addWidget(jumpIssueField_);
    second->addWidget(makeLabel(tab, "期"));
    for (QPushButton* b : {jumpButton_, previousPageButton_, nextPageButton_, previousDrawButton_,
                           nextDrawButton_, randomOrderButton_, designButton_})
        second->addWidget(b);
    second->addStretch();
    auto* third = new QHBoxLayout;
    third->addWidget(makeLabel(tab, "当前行列式："));
    third->addWidget(determinantNameField_);
    third->addWidget(columnCountField_);
    third->addWidget(makeLabel(tab, "X"));
    third->addWidget(rowCountField_);
    third->addStretch();
    grid->addLayout(first, 0, 0);
    grid->addLayout(second, 1, 0);
    grid->addLayout(third, 2, 0);

    for (QComboBox* c : {perPageBox_, perRowBox_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { drawDeterminants(); });
    connect(listChoiceBox_, &QComboBox::activated, this, [this] { applyListChoice(); });
    connect(regularSizeRadio_, &QRadioButton::clicked, this, [this] { chooseRegular(); });
    connect(customSizeRadio_, &QRadioButton::clicked, this, [this] { chooseRegular(); });
    connect(jumpButton_, &QPushButton::clicked, this, [this] { jump(); });
    DrawStore& store = workspace().mainStore;
    connect(previousPageButton_, &QPushButton::clicked, this, [this, &store] {
        pageBack(store, perPage());
        drawDeterminants();
    });
    connect(nextPageButton_, &QPushButton::clicked, this, [this, &store] {
        pageForward(store, perPage());
        drawDeterminants();
    });
    connect(previousDrawButton_, &QPushButton::clicked, this, [this, &store] {
        drawBack(store);
        drawDeterminants();
    });
    connect(nextDrawButton_, &QPushButton::clicked, this, [this, &store] {
        drawForward(store);
        drawDeterminants();
    });
    connect(randomOrderButton_, &QPushButton::clicked, this,
            [this] { randomiseOrder(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch())); });
    connect(designButton_, &QPushButton::clicked, this, [this] { designMatrix(); });
    return tab;
}

int DeterminantView::perPage() const {
    return perPageBox_->currentText().toInt();
}

int DeterminantView::perRow() const {
    return perRowBox_->currentIndex() + 1;
}

// The list from its file; when that cannot be read (or created) the defaults, with the reason shown.
void DeterminantView::loadList() {
    const Result<std::vector<std::string>> list = loadDeterminantList(workspace());
    if (!list) showMessage(fromUtf8(list.error()), this);
    listChoiceBox_->clear();
    for (const std::string& name : list ? *list : defaultDeterminantList())
        listChoiceBox_->addItem(fromUtf8(name));
    listChoiceBox_->setCurrentIndex(0);
}

bool DeterminantView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == page())
        for (int n = 1; n <= kClearedByRightClick; ++n) selection_[static_cast<std::size_t>(n)] = false;
    return TrendSubPage::eventFilter(watched, event);
}

void DeterminantView::refresh() {
    positionForShow(workspace().mainStore, perPage());
    applyListChoice();
}

void DeterminantView::drawDeterminants() {
    entries_ = determinantPage(workspace().mainStore, perPage(), workspace().params.mainCount);
    pictureHost_->redraw();
}

void DeterminantView::showDeterminant() {
    determinantNameField_->setText(fromUtf8(determinant_.name));
    columnCountField_->setText(QString::number(determinant_.columns));
    rowCountField_->setText(QString::number(determinant_.rows));
}

void DeterminantView::applyListChoice() {
    const QString text = listChoiceBox_->currentText();
    if (text == QString::fromUtf8(kRegularDeterminantName)) {
        determinant_.order = regularOrder();
        const bool square = regularSizeRadio_->isChecked();
        determinant_.columns = square ? kRegularSide : kSelfSizeColumns;
        determinant_.rows = square ? kRegularSide : kSelfSizeRows;
        determinant_.name = kRegularDeterminantName;
        showDeterminant();
        drawDeterminants();
        return;
    }
    const int k = listChoiceBox_->findText(text);
    if (text == QString::fromUtf8(kCustomDeterminantText) || k <= 0) {
        drawDeterminants();
        return;
    }
    const std::filesystem::path file = workspace().file(builtInDeterminantFile(k));
    std::error_code ec;
    // A slot nothing was stored in yet leaves the view as it was.
    if (!std::filesystem::exists(file, ec)) return;
    if (Status read = readMatrixFile(file, determinant_); !read) {
        showMessage(fromUtf8(read.error()), this);
        return;
    }
    showDeterminant();
    drawDeterminants();
}

void DeterminantView::chooseRegular() {
    listChoiceBox_->setCurrentIndex(0);
    listChoiceBox_->setEditText(QString::fromUtf8(kRegularDeterminantName));
    applyListChoice();
}

void DeterminantView::randomiseOrder(uint32_t seed) {
    listChoiceBox_->setEditText(QString::fromUtf8(kCustomDeterminantText));
    determinant_.name = kRandomDeterminantName;
    determinant_.order = randomOrder(determinant_.columns, determinant_.rows, seed);
    showDeterminant();
    drawDeterminants();
}

void DeterminantView::jump() {
    const QString text = jumpIssueField_->text().trimmed();
    if (text.isEmpty()) return;
    const auto issue = parseWholeNumber(toUtf8(text));
    if (!issue) {
        showMessage(invalidNumberMessage(text), this);
        return;
    }
    jumpToIssue(workspace().mainStore, *issue);
    drawDeterminants();
}

void DeterminantView::picturePressed(QPoint pos, Qt::MouseButton button) {
    if (!selectionArea_) return;
    const SelectionArea& a = *selectionArea_;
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

void DeterminantView::designMatrix() {
    MatrixDesignDialog design(this);
    if (design.exec() != QDialog::Accepted) return;
    const std::optional<Determinant> designed = design.design();
    if (!designed) return;
    QStringList names;
    for (int k = 1; k < listChoiceBox_->count() && k <= kBuiltInDeterminants; ++k)
        names << listChoiceBox_->itemText(k);
    MatrixSaveDialog save(names, this);
    if (save.exec() == QDialog::Accepted) {
        Status saved;
        if (save.choice() == MatrixSaveDialog::BuiltIn && !names.isEmpty()) {
            const int k = save.builtInIndex() + 1;
            names[k - 1] = fromUtf8(designed->name);
            listChoiceBox_->setItemText(k, names[k - 1]);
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
            if (!path.contains(".jz")) path += ".jz";
            saved = writeMatrixFile(path.toStdString(), *designed);
        }
        if (!saved) showMessage(fromUtf8(saved.error()), this);
    }
    applyDesign(*designed);
}

void DeterminantView::applyDesign(const Determinant& design) {
    determinant_ = design;
    listChoiceBox_->setEditText(QString::fromUtf8(kCustomDeterminantText));
    showDeterminant();
    drawDeterminants();
}

}  // namespace qorvel
