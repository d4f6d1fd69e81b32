#include "app/dialogs/dissection/filter_setting_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "ui/platform.h"

namespace qorvel {

namespace {

// One option row: the switch, then its two choices (the first chosen).
void addOptionRow(QGridLayout* grid, int row, QCheckBox*& box, QRadioButton*& first, QRadioButton*& second,
                  const char* caption, const char* a, const char* b, QWidget* parent) {
    box = new QCheckBox(QString::fromUtf8(caption), parent);
    first = new QRadioButton(QString::fromUtf8(a), parent);
    second = new QRadioButton(QString::fromUtf8(b), parent);
    auto* group = new QButtonGroup(parent);
    group->addButton(first);
    group->addButton(second);
    first->setChecked(true);
    grid->addWidget(box, row, 0);
    grid->addWidget(first, row, 1);
    grid->addWidget(second, row, 2);
}

}  // namespace

FilterSettingDialog::FilterSettingDialog(SeriesRange shown, int32_t lastShown, bool hasSpecial,
                                         QWidget* parent)
    : QDialog(parent), lastShown_(lastShown) {
    setObjectName("f_filtersetting");
    setWindowTitle(QStringLiteral("过滤设置"));
    minimumField_ = new QLineEdit(QString::number(shown.min), this);
    minimumField_->setObjectName("e_min");
    maximumField_ = new QLineEdit(QString::number(shown.max), this);
    maximumField_->setObjectName("e_max");
    auto* bounds = new QHBoxLayout;
    bounds->addWidget(minimumField_);
    bounds->addWidget(new QLabel(QStringLiteral("<=取值范围<="), this));
    bounds->addWidget(maximumField_);

    auto* grid = new QGridLayout;
    addOptionRow(grid, 0, parityCheck_, oddRadio_, evenRadio_, "奇偶", "奇数", "偶数", this);
    addOptionRow(grid, 1, primeCheck_, primeRadio_, compositeRadio_, "质合", "质数", "合数", this);
    addOptionRow(grid, 2, trendCheck_, upRadio_, downRadio_, "升降", "升", "降", this);
    parityCheck_->setObjectName("cb_jo");
    primeCheck_->setObjectName("cb_zh");
    trendCheck_->setObjectName("cb_sj");
    oddRadio_->setObjectName("rb_odd");
    evenRadio_->setObjectName("rb_even");
    primeRadio_->setObjectName("rb_prime");
    compositeRadio_->setObjectName("rb_composite");
    upRadio_->setObjectName("rb_up");
    downRadio_->setObjectName("rb_down");
    toleranceCheck_ = new QCheckBox(QStringLiteral("是否容错"), this);
    toleranceCheck_->setObjectName("cb_rc");
    grid->addWidget(toleranceCheck_, 3, 0);

    const Workspace& ws = workspace();
    mainExportButton_ =
        new QPushButton(QStringLiteral("导出到") + fromUtf8(ws.mainLabel()) + QStringLiteral("过滤"), this);
    mainExportButton_->setObjectName("b_main");
    specialExportButton_ = new QPushButton(
        QStringLiteral("导出到") + fromUtf8(ws.specialLabel()) + QStringLiteral("过滤"), this);
    specialExportButton_->setObjectName("b_special");
    specialExportButton_->setEnabled(hasSpecial);
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName("b_cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mainExportButton_);
    buttons->addWidget(specialExportButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bounds);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(mainExportButton_, &QPushButton::clicked, this, [this] { tryExport(ExportTarget::Main); });
    connect(specialExportButton_, &QPushButton::clicked, this, [this] { tryExport(ExportTarget::Special); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

bool FilterSettingDialog::tolerant() const {
    return toleranceCheck_->isChecked();
}

ExportOptions FilterSettingDialog::options() const {
    ExportOptions o;
    if (parityCheck_->isChecked()) o.parity = oddRadio_->isChecked() ? ParityOption::Odd : ParityOption::Even;
    if (primeCheck_->isChecked())
        o.prime = primeRadio_->isChecked() ? PrimeOption::Prime : PrimeOption::Composite;
    if (trendCheck_->isChecked()) o.trend = upRadio_->isChecked() ? TrendOption::Up : TrendOption::Down;
    return o;
}

void FilterSettingDialog::tryExport(ExportTarget target) {
    const auto bounds = parseExportBounds(toUtf8(minimumField_->text()), toUtf8(maximumField_->text()));
    if (const auto* error = std::get_if<std::string>(&bounds)) {
        showMessage(fromUtf8(*error), this);
        return;
    }
    const auto allowed = allowedExportValues(std::get<SeriesRange>(bounds), options(), lastShown_);
    if (const auto* error = std::get_if<std::string>(&allowed)) {
        showMessage(fromUtf8(*error), this);
        return;
    }
    values_ = std::get<std::vector<int32_t>>(allowed);
    target_ = target;
    accept();
}

}  // namespace qorvel
