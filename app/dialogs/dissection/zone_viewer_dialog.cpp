#include "app/dialogs/dissection/zone_viewer_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <variant>

#include "app/app_state.h"
#include "core/analysis/dissection/dissection_export.h"
#include "core/analysis/dissection/dissection_property.h"
#include "ui/platform.h"

namespace qorvel {

namespace {

constexpr int kBoundWidth = 80;
constexpr int kMemoWidth = 760;
constexpr int kMemoHeight = 360;

}  // namespace

ZoneViewerDialog::ZoneViewerDialog(int32_t from, int32_t to, QWidget* parent) : QDialog(parent) {
    setObjectName("f_fqfw");
    setWindowTitle(QStringLiteral("取值范围及分区"));
    fromField_ = new QLineEdit(QString::number(from), this);
    fromField_->setObjectName("e_from");
    toField_ = new QLineEdit(QString::number(to), this);
    toField_->setObjectName("e_to");
    for (QLineEdit* e : {fromField_, toField_}) e->setFixedWidth(kBoundWidth);
    applyButton_ = new QPushButton(QStringLiteral("应用"), this);
    applyButton_->setObjectName("b_apply");
    commonZonesRadio_ = new QRadioButton(QStringLiteral("显示常用分区"), this);
    commonZonesRadio_->setObjectName("rb_common");
    commonZonesRadio_->setChecked(true);
    givenZonesRadio_ = new QRadioButton(QStringLiteral("显示指定分区"), this);
    givenZonesRadio_->setObjectName("rb_given");
    zoneCountBox_ = new QComboBox(this);
    zoneCountBox_->setObjectName("cb_zones");
    for (int k = kMinViewerZones; k <= kMaxViewerZones; ++k) zoneCountBox_->addItem(QString::number(k));
    zoneCountBox_->setCurrentIndex(kDefaultViewerZones - kMinViewerZones);
    zonesMemo_ = new QPlainTextEdit(this);
    zonesMemo_->setObjectName("m_zones");
    zonesMemo_->setReadOnly(true);
    zonesMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    zonesMemo_->setMinimumSize(kMemoWidth, kMemoHeight);
    closeButton_ = new QPushButton(QStringLiteral("关闭"), this);
    closeButton_->setObjectName("b_close");

    auto* range = new QHBoxLayout;
    range->addWidget(fromField_);
    range->addWidget(new QLabel(QStringLiteral("<=指标取值范围<="), this));
    range->addWidget(toField_);
    range->addWidget(applyButton_);
    range->addStretch(1);
    auto* choice = new QHBoxLayout;
    choice->addWidget(commonZonesRadio_);
    choice->addSpacing(16);
    choice->addWidget(givenZonesRadio_);
    choice->addWidget(zoneCountBox_);
    choice->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(choice);
    layout->addWidget(zonesMemo_, 1);
    layout->addLayout(buttons);

    connect(applyButton_, &QPushButton::clicked, this, [this] { apply(); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    apply();
}

void ZoneViewerDialog::apply() {
    const auto bounds =
        parseExportBounds(toUtf8(fromField_->text().trimmed()), toUtf8(toField_->text().trimmed()));
    if (const auto* error = std::get_if<std::string>(&bounds)) {
        showMessage(fromUtf8(*error), this);
        return;
    }
    const SeriesRange range = std::get<SeriesRange>(bounds);
    const std::vector<std::string> lines = zoneViewerLines(
        range.min, range.max, commonZonesRadio_->isChecked(), zoneCountBox_->currentText().toInt());
    QStringList text;
    for (const std::string& line : lines) text << fromUtf8(line);
    zonesMemo_->setPlainText(text.join('\n'));
}

}  // namespace qorvel
