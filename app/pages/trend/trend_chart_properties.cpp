/*
 * Edits a copy of the trend chart settings in a dialog: the constructor sets each control from the
 * given settings and fills the statistics range from the issue list, and chosen() reads the
 * controls back into a copy of the stored settings. OK accepts and Cancel rejects the dialog.
 * statFrom and statTo keep their stored values unless the range mode is chosen.
 */
#include "app/pages/trend/trend_chart_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "core/analysis/trend/omission_table.h"
#include "core/views/view_text.h"
#include "ui/issue_range_picker.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

// The y-axis limits on offer, in rising order; a combo index is the index into this array.
constexpr std::array<int, 23> kYMaxChoices = {10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 120, 150,
                                              200, 250, 300, 350, 400, 500, 600, 700, 800, 900, 1000};

}  // namespace

TrendChartProperties::TrendChartProperties(const TrendChartSettings& settings,
                                           const std::vector<int32_t>& issues, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName("f_zbzs_props");
    setWindowTitle(QString::fromUtf8("图表属性设置"));

    gridCheck_ = new QCheckBox(QString::fromUtf8("网格"), this);
    gridCheck_->setObjectName("cb_grid");
    gridCheck_->setChecked(settings.showGrid);
    valuesCheck_ = new QCheckBox(QString::fromUtf8("标识"), this);
    valuesCheck_->setObjectName("cb_bs");
    valuesCheck_->setChecked(settings.showValues);

    auto* range = new QGroupBox(QString::fromUtf8("统计范围"), this);
    allRecordsRadio_ = makeRadio(range, "rb_tj_all", "全部记录");
    shownRecordsRadio_ = makeRadio(range, "rb_tj_show", "当前显示的记录");
    rangeRadio_ = makeRadio(range, "rb_tj_range", "设定范围");
    auto* issueRange = new IssueRangePicker(range, "cb_fxtj_from", "cb_fxtj_to", omissionDefaultFromRow);
    statisticsFromBox_ = issueRange->from();
    statisticsToBox_ = issueRange->to();
    QStringList captions;
    for (int32_t issue : issues) captions << QString::fromUtf8(issueCaption(issue));
    issueRange->fill(captions);
    // A range the user set before comes back as it was.
    if (settings.statMode == 2 && settings.statFrom >= 1 &&
        settings.statTo <= static_cast<int>(issues.size())) {
        statisticsFromBox_->setCurrentIndex(settings.statFrom - 1);
        statisticsToBox_->setCurrentIndex(settings.statTo - 1);
    }
    std::array<QRadioButton*, 3> statRadios = {allRecordsRadio_, shownRecordsRadio_, rangeRadio_};
    // A mode outside 0 to 2 is clamped: 5 checks the range radio and −1 the all-records radio.
    statRadios[std::clamp(settings.statMode, 0, 2)]->setChecked(true);
    auto* rangeLayout = new QGridLayout(range);
    rangeLayout->addWidget(allRecordsRadio_, 0, 0, 1, 4);
    rangeLayout->addWidget(shownRecordsRadio_, 1, 0, 1, 4);
    rangeLayout->addWidget(rangeRadio_, 2, 0);
    rangeLayout->addWidget(new QLabel(QString::fromUtf8("从"), range), 2, 1);
    rangeLayout->addWidget(statisticsFromBox_, 2, 2);
    rangeLayout->addWidget(new QLabel(QString::fromUtf8("至"), range), 2, 3);
    rangeLayout->addWidget(statisticsToBox_, 2, 4);

    auto* display = new QGroupBox(QString::fromUtf8("显示方式"), this);
    normalDisplayRadio_ = makeRadio(display, "rb_xs_normal", "常规显示");
    compactDisplayRadio_ = makeRadio(display, "rb_xs_compact", "紧凑显示");
    limitedDisplayRadio_ = makeRadio(display, "rb_xs_limit", "限制y轴最大值");
    yMaxBox_ = new QComboBox(display);
    yMaxBox_->setObjectName("cb_y_max");
    for (int v : kYMaxChoices) yMaxBox_->addItem(QString::number(v));
    const auto at = std::find(kYMaxChoices.begin(), kYMaxChoices.end(), settings.yMaxLimit);
    // A limit not in the list falls back to index 9, the entry 100, which is also the default in
    // the settings struct.
    yMaxBox_->setCurrentIndex(at == kYMaxChoices.end() ? 9 : static_cast<int>(at - kYMaxChoices.begin()));
    std::array<QRadioButton*, 3> modeRadios = {normalDisplayRadio_, compactDisplayRadio_,
                                               limitedDisplayRadio_};
    modeRadios[std::clamp(settings.displayMode, 0, 2)]->setChecked(true);
    // The limit combo is usable only while the limited-display radio is checked, from the start
    // and through the toggled connection below.
    yMaxBox_->setEnabled(limitedDisplayRadio_->isChecked());
    connect(limitedDisplayRadio_, &QRadioButton::toggled, yMaxBox_, &QComboBox::setEnabled);
    auto* displayLayout = new QGridLayout(display);
    displayLayout->addWidget(normalDisplayRadio_, 0, 0);
    displayLayout->addWidget(compactDisplayRadio_, 1, 0);
    displayLayout->addWidget(limitedDisplayRadio_, 2, 0);
    displayLayout->addWidget(yMaxBox_, 2, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString::fromUtf8("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName("b_ok");
    QPushButton* cancel = buttons->addButton(QString::fromUtf8("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("b_cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* checks = new QHBoxLayout;
    checks->addWidget(gridCheck_);
    checks->addWidget(valuesCheck_);
    checks->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(checks);
    layout->addWidget(range);
    layout->addWidget(display);
    layout->addWidget(buttons);
}

TrendChartSettings TrendChartProperties::chosen() const {
    TrendChartSettings s = settings_;
    s.showGrid = gridCheck_->isChecked();
    s.showValues = valuesCheck_->isChecked();
    // The radios are tested from the range mode down, so the range radio gives 2, the
    // shown-records radio 1 and otherwise 0.
    s.statMode = rangeRadio_->isChecked() ? 2 : shownRecordsRadio_->isChecked() ? 1 : 0;
    if (s.statMode == 2) {
        // A range chosen back to front is read in order, so the statistics never cover nothing.
        const int a = statisticsFromBox_->currentIndex() + 1, b = statisticsToBox_->currentIndex() + 1;
        // With the from-combo on index 7 and the to-combo on index 2, a = 8 and b = 3, giving
        // statFrom 3 and statTo 8.
        s.statFrom = std::min(a, b);
        s.statTo = std::max(a, b);
    }
    s.displayMode = limitedDisplayRadio_->isChecked() ? 2 : compactDisplayRadio_->isChecked() ? 1 : 0;
    // The limit is read in every display mode, so the last chosen limit is kept when another mode
    // is picked.
    s.yMaxLimit = yMaxBox_->currentText().toInt();
    return s;
}

}  // namespace qorvel
