/*
 * Lays the window's draws out between bounds the user types. checkDistributionBounds judges the
 * fields, and the page keeps either the accepted bounds or the refusal message for draw. The style
 * combo only repaints. opened presets the fields to the series range and applies them without a
 * message before the window is placed.
 */
#include "app/pages/dissection/distribution_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <climits>

#include "app/app_state.h"
#include "ui/drawing_host.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {

namespace {

constexpr int kBoundFieldWidth = 70;

QLineEdit* boundField(const char* name, QWidget* parent) {
    QLineEdit* field = makeEdit(parent, name);
    // The validator limits typing to integers in int range; checkDistributionBounds still judges
    // the pair.
    field->setValidator(new QIntValidator(INT_MIN, INT_MAX, field));
    field->setFixedWidth(kBoundFieldWidth);
    return field;
}

}  // namespace

DissectionDistributionPage::DissectionDistributionPage(const DissectionState& state, QWidget* parent)
    : DissectionChartPage(state, QStringLiteral("数据分布图"), QStringLiteral("sjfb"), parent) {
    minimumField_ = boundField("e_sjfb_min", this);
    maximumField_ = boundField("e_sjfb_max", this);
    updateButton_ = new QPushButton(QStringLiteral("更新"), this);
    updateButton_->setObjectName("b_sjfb_update");
    styleBox_ = new QComboBox(this);
    styleBox_->setObjectName("cb_sjfb_style");
    for (const char* caption : distributionStyleCaptions()) styleBox_->addItem(QString::fromUtf8(caption));
    QHBoxLayout* row = controls();
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("最小值："), this));
    row->addWidget(minimumField_);
    row->addWidget(new QLabel(QStringLiteral("最大值："), this));
    row->addWidget(maximumField_);
    row->addWidget(updateButton_);
    row->addSpacing(12);
    row->addWidget(styleBox_);
    row->addStretch(1);
    // Pressing 更新 reports a refusal in a message box, while applying the bounds on open only sets
    // the picture.
    connect(updateButton_, &QPushButton::clicked, this, [this] { applyBounds(true); });
    connect(styleBox_, &QComboBox::currentIndexChanged, this, [this] { picture_->redraw(); });
}

void DissectionDistributionPage::opened() {
    minimumField_->setText(QString::number(state_.range.min));
    maximumField_->setText(QString::number(state_.range.max));
    // Bounds are applied before the base opened(), so the redraw from its window placement already
    // uses them.
    applyBounds(false);
    DissectionChartPage::opened();
}

DistributionStyle DissectionDistributionPage::style() const {
    // The index is clamped so that an empty combo (index -1) still yields the first style.
    return static_cast<DistributionStyle>(std::clamp(styleBox_->currentIndex(), 0, kDistributionStyles - 1));
}

// Refused bounds leave nothing of the previous picture: it shows the refusal until the fields are fixed.
void DissectionDistributionPage::applyBounds(bool tell) {
    const DistributionBoundsCheck check =
        checkDistributionBounds(minimumField_->text().toStdString(), maximumField_->text().toStdString());
    error_ = check.error;
    // While error_ is set, bounds_ keeps the last accepted pair, and bounds() still returns it.
    if (error_.empty()) bounds_ = check.bounds;
    picture_->redraw();
    if (tell && !error_.empty()) showMessage(fromUtf8(error_), this);
}

void DissectionDistributionPage::draw(DrawSurface& surface, int width, int height) {
    if (!error_.empty()) {
        drawDistributionMessage(surface, width, height, error_);
        return;
    }
    // With no message but an empty series there is nothing to place, so the picture stays blank.
    if (state_.input.series.empty()) return;
    DistributionPicture picture;
    picture.title = state_.input.title + "的数据分布图";
    picture.bounds = bounds_;
    picture.style = style();
    picture.points = windowPoints(state_.input.series);
    drawDistributionPicture(surface, width, height, picture);
}

}  // namespace qorvel
