/*
 * Shows the average trend chart of a dissection page. Checkboxes turn the regular line and each
 * average span on or off, a combo sets how many draws the window shows, and a horizontal scroll
 * bar sets the window's first draw. Each control change ends in a redraw of the DrawingHost, whose
 * renderer reads the controls back in draw(). opened() places the window at the cursor row,
 * refresh() keeps the current first draw, and the export button writes the indicator values to a
 * text file.
 */
#include "app/pages/dissection/average_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "core/analysis/dissection/dissection_export.h"
#include "core/text/file_io.h"
#include "ui/auto_scroll.h"
#include "ui/drawing_host.h"
#include "ui/label_width.h"
#include "ui/platform.h"

namespace qorvel {

namespace {

// The window combo offers 36, 41, 46, 51, 56, 61 and 66 draws.
constexpr int kFewestDraws = 36;
constexpr int kMostDraws = 66;
constexpr int kDrawsStep = 5;
// Indexed by the same position as averageLineChecks_ and kAverageSpans.
constexpr const char* kSpanCaptions[] = {"二期均值", "三期均值", "四期均值", "五期均值", "十期均值"};

}  // namespace

DissectionAveragePage::DissectionAveragePage(const DissectionState& state, QWidget* parent)
    : DissectionSubPage(state, parent) {
    setObjectName("ts_jzzs");
    auto* controls = new QHBoxLayout;
    regularLineCheck_ = new QCheckBox(QStringLiteral("常规线"), this);
    regularLineCheck_->setObjectName("cb_jz_cg");
    regularLineCheck_->setChecked(true);
    controls->addWidget(regularLineCheck_);
    for (std::size_t s = 0; s < averageLineChecks_.size(); ++s) {
        averageLineChecks_[s] = new QCheckBox(QString::fromUtf8(kSpanCaptions[s]), this);
        averageLineChecks_[s]->setObjectName(QStringLiteral("cb_jz_%1").arg(kAverageSpans[s]));
        // Only the first average span starts checked, alongside the regular line.
        averageLineChecks_[s]->setChecked(s == 0);
        controls->addWidget(averageLineChecks_[s]);
    }
    windowBox_ = new QComboBox(this);
    windowBox_->setObjectName("cb_jz_qs");
    for (int n = kFewestDraws; n <= kMostDraws; n += kDrawsStep)
        windowBox_->addItem(QStringLiteral("显示%1期").arg(n), n);
    controls->addWidget(windowBox_);
    controls->addStretch(1);
    exportButton_ = new QPushButton(QString::fromUtf8(kExportValuesTitle), this);
    exportButton_->setObjectName("b_jz_export");
    controls->addWidget(exportButton_);

    picture_ = new DrawingHost(this);
    picture_->setObjectName("im_jz");
    picture_->setRenderer([this](DrawSurface& s, int w, int h) { draw(s, w, h); });
    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    scrollBar_->setObjectName("sb_jz");
    menu_ = new QMenu(this);
    autoScroll_ = new AutoScroll(menu_, sidewaysScrolling(), scrollBarStep(scrollBar_), this);
    picture_->setPopupMenu(menu_);
    legendLabel_ = new QLabel(QString::fromUtf8(kAverageLegend), this);
    legendLabel_->setObjectName("l_jz_legend");
    letTextOverflow(legendLabel_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(controls);
    layout->addWidget(picture_, 1);
    layout->addWidget(scrollBar_);
    layout->addWidget(legendLabel_);

    connect(regularLineCheck_, &QCheckBox::toggled, this, [this] { picture_->redraw(); });
    for (QCheckBox* box : averageLineChecks_)
        connect(box, &QCheckBox::toggled, this, [this] { picture_->redraw(); });
    // A new window size keeps the first draw where it still fits, instead of jumping back to the
    // cursor.
    connect(windowBox_, &QComboBox::currentIndexChanged, this, [this] { placeWindow(true); });
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { picture_->redraw(); });
    // Wheel steps only move the scroll bar; its valueChanged reaction does the redraw.
    connect(picture_, &DrawingHost::wheelStepped, this,
            [this](int steps) { scrollBar_->setValue(scrollBar_->value() + steps); });
    connect(exportButton_, &QPushButton::clicked, this, [this] { exportValues(); });
}

int DissectionAveragePage::windowDraws() const {
    return windowBox_->currentData().toInt();
}

void DissectionAveragePage::opened() {
    autoScroll_->stop();
    placeWindow(false);
    // placeWindow(false) sets the range and page step first, so this value is checked against the
    // current window size and not a stale range.
    scrollBar_->setValue(openingFirstDraw(state_.input.cursorRow, state_.count(), windowDraws()));
}

void DissectionAveragePage::refresh() {
    placeWindow(true);
}

void DissectionAveragePage::left() {
    autoScroll_->stop();
}

// A longer window keeps its first draw where it fits and otherwise ends at the newest draw.
void DissectionAveragePage::placeWindow(bool keepFirst) {
    const int kept = scrollBar_->value();
    // With 100 draws and a 36-draw window, last is 65, so the window 65..100 ends at the newest
    // draw. With fewer draws than the window, last stays 1.
    const int last = std::max(1, state_.count() - windowDraws() + 1);
    scrollBar_->setRange(1, last);
    scrollBar_->setPageStep(windowDraws());
    // A first draw past the new last moves back to last. When keepFirst is false the value is left
    // for the caller to set.
    if (keepFirst) scrollBar_->setValue(std::clamp(kept, 1, last));
    picture_->redraw();
}

void DissectionAveragePage::draw(DrawSurface& surface, int width, int height) {
    AverageChartInput in;
    in.series = &state_.input.series;
    in.issues = &state_.issues;
    in.first = scrollBar_->value();
    in.draws = windowDraws();
    const SeriesRange range = seriesExtremes(state_.input.series, state_.mainCount);
    in.yMin = range.min;
    // The sum is done in 64 bits, so the top of the scale sits one above the largest value.
    in.yMax = int64_t{range.max} + 1;
    in.regular = regularLineCheck_->isChecked();
    for (std::size_t s = 0; s < averageLineChecks_.size(); ++s)
        in.spans[s] = averageLineChecks_[s]->isChecked();
    in.title = state_.input.title + "的均值走势图";
    drawAverageChart(surface, width, height, axes_, in);
}

void DissectionAveragePage::exportValues() {
    QString path = platform().files->saveFile(this, QString::fromUtf8(kExportValuesTitle),
                                              QString::fromUtf8(kExportValuesFilter));
    if (path.isEmpty()) return;
    // The check finds ".txt" anywhere in the path, in any letter case.
    if (!path.contains(QStringLiteral(".txt"), Qt::CaseInsensitive)) path += QStringLiteral(".txt");
    const Status saved =
        writeFileAtomically(std::filesystem::path(QFile::encodeName(path).toStdString()),
                            joinGbkLines(indicatorValueLines(state_.issues, state_.input.series)));
    // A failed write shows the Status's error text in a message box.
    if (!saved) showMessage(fromUtf8(saved.error()), this);
}

}  // namespace qorvel
