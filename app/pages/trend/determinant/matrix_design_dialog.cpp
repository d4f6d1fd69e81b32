#include "app/pages/trend/determinant/matrix_design_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "core/text/number_text.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kChooserWidth = 50, kChooserHeight = 25, kChooserGap = 10;
constexpr int kDefaultDesignSide = 6;

QComboBox* sideChooser(QWidget* parent, const char* name) {
    QComboBox* c = makeCombo(parent, name);
    for (int v = 1; v <= kMatrixMaxSide; ++v) c->addItem(QString::number(v));
    c->setCurrentIndex(kDefaultDesignSide - 1);
    return c;
}

}  // namespace

MatrixDesignDialog::MatrixDesignDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_jzsz");
    setWindowTitle(QString::fromUtf8("矩阵设置"));
    QStringList items = {QString::fromUtf8(kEmptyCellText)};
    for (int v = 0; v <= kEmptyCell; ++v) items << QString::fromStdString(twoDigitText(v));
    auto* grid = new QGridLayout;
    grid->setSpacing(kChooserGap);
    for (int p = 0; p < kMatrixCells; ++p) {
        auto* c = new QComboBox(this);
        c->setObjectName(
            QStringLiteral("cb_jz%1_%2").arg(p / kMatrixMaxSide + 1).arg(p % kMatrixMaxSide + 1));
        c->setEditable(true);
        c->addItems(items);
        c->setFixedSize(kChooserWidth, kChooserHeight);
        cells[static_cast<std::size_t>(p)] = c;
        grid->addWidget(c, p / kMatrixMaxSide, p % kMatrixMaxSide, Qt::AlignLeft | Qt::AlignTop);
    }
    cb_jz_c = sideChooser(this, "cb_jz_c");
    cb_jz_r = sideChooser(this, "cb_jz_r");
    e_qm = new QLineEdit(this);
    e_qm->setObjectName("e_qm");
    b_reset = makeButton(this, "b_jz_reset", "重置");
    b_ok = makeButton(this, "b_jz_ok", "确定");
    b_cancel = makeButton(this, "b_jz_cancel", "取消");

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QString::fromUtf8("矩阵比例："), this));
    bar->addWidget(cb_jz_c);
    bar->addWidget(new QLabel(QString::fromUtf8("列  X"), this));
    bar->addWidget(cb_jz_r);
    bar->addWidget(new QLabel(QString::fromUtf8("行"), this));
    bar->addSpacing(16);
    bar->addWidget(new QLabel(QString::fromUtf8("名称："), this));
    bar->addWidget(e_qm, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {b_reset, b_ok, b_cancel}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(cb_jz_c, &QComboBox::currentIndexChanged, this, [this] { resizeBlock(); });
    connect(cb_jz_r, &QComboBox::currentIndexChanged, this, [this] { resizeBlock(); });
    connect(b_reset, &QPushButton::clicked, this, [this] { resetCells(); });
    connect(b_ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(b_cancel, &QPushButton::clicked, this, [this] { reject(); });
    resizeBlock();
}

void MatrixDesignDialog::resizeBlock() {
    const int columns = cb_jz_c->currentIndex() + 1, rows = cb_jz_r->currentIndex() + 1;
    for (int p = 0; p < kMatrixCells; ++p) {
        QComboBox* c = cells[static_cast<std::size_t>(p)];
        const bool inside = p / kMatrixMaxSide < rows && p % kMatrixMaxSide < columns;
        if (!inside) c->setCurrentIndex(0);
        c->setVisible(inside);
    }
}

void MatrixDesignDialog::resetCells() {
    for (QComboBox* c : cells) c->setCurrentIndex(0);
}

std::optional<Determinant> MatrixDesignDialog::design() const {
    Determinant d;
    d.name = toUtf8(e_qm->text());
    d.columns = cb_jz_c->currentIndex() + 1;
    d.rows = cb_jz_r->currentIndex() + 1;
    for (int i = 1; i <= d.rows; ++i)
        for (int j = 1; j <= d.columns; ++j) {
            const QComboBox* c = cells[static_cast<std::size_t>((i - 1) * kMatrixMaxSide + j - 1)];
            const int v = normalisedCellValue(normaliseCellText(toUtf8(c->currentText())));
            if (v < 0) return std::nullopt;
            d.order[static_cast<std::size_t>((i - 1) * d.columns + j - 1)] = static_cast<uint8_t>(v);
        }
    return d;
}

// A cell that is not a number is reported before anything is saved, and the dialog stays open so the
// user can mend it.
void MatrixDesignDialog::accept() {
    for (int p = 0; p < kMatrixCells; ++p) {
        const QComboBox* c = cells[static_cast<std::size_t>(p)];
        if (c->isHidden()) continue;
        if (normalisedCellValue(normaliseCellText(toUtf8(c->currentText()))) < 0) {
            showMessage(invalidNumberMessage(c->currentText()), this);
            return;
        }
    }
    QDialog::accept();
}

MatrixSaveDialog::MatrixSaveDialog(const QStringList& builtInNames, QWidget* parent) : QDialog(parent) {
    setObjectName("f_jzsave");
    setWindowTitle(QString::fromUtf8("保存"));
    rb_builtin = new QRadioButton(QString::fromUtf8("存储为内置行列式"), this);
    rb_builtin->setObjectName("rb_builtin");
    rb_builtin->setChecked(true);
    rb_saveas = new QRadioButton(QString::fromUtf8("另存为"), this);
    rb_saveas->setObjectName("rb_saveas");
    rb_notnow = new QRadioButton(QString::fromUtf8("暂时不保存"), this);
    rb_notnow->setObjectName("rb_notnow");
    lb_builtin = new QListWidget(this);
    lb_builtin->setObjectName("lb_builtin");
    lb_builtin->addItems(builtInNames);
    lb_builtin->setCurrentRow(0);
    b_ok = makeButton(this, "b_save_ok", "确定");
    b_cancel = makeButton(this, "b_save_cancel", "取消");
    connect(rb_builtin, &QRadioButton::toggled, lb_builtin, &QWidget::setEnabled);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rb_builtin);
    layout->addWidget(lb_builtin);
    layout->addWidget(rb_saveas);
    layout->addWidget(rb_notnow);
    layout->addLayout(buttons);
}

MatrixSaveDialog::Choice MatrixSaveDialog::choice() const {
    if (rb_saveas->isChecked()) return SaveAs;
    if (rb_notnow->isChecked()) return NotNow;
    return BuiltIn;
}

int MatrixSaveDialog::builtInIndex() const {
    return std::max(0, lb_builtin->currentRow());
}

}  // namespace qorvel
