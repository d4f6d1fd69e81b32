#include "app/pages/trend/image/omission_trend_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/app_state.h"
#include "app/handover.h"
#include "core/analysis/trend/image_charts.h"
#include "core/engine/custom_indicators.h"
#include "ui/drawing_host.h"
#include "ui/platform.h"

namespace qorvel {

OmissionTrendView::OmissionTrendView(QWidget* parent) : ImageView("zhylzs", parent) {
    controlBar()->addWidget(new QLabel(QStringLiteral("主区号码选择"), this));
    numberBox_ = new QComboBox(this);
    numberBox_->setObjectName("cb_zhylzs");
    controlBar()->addWidget(numberBox_);
    dissectButton_ = new QPushButton(QStringLiteral("指标剖析"), this);
    dissectButton_->setObjectName("b_zhylzs_zbpx");
    controlBar()->addWidget(dissectButton_);
    controlBar()->addStretch(1);
    listNumbers();
    connect(numberBox_, &QComboBox::currentIndexChanged, this, [this] { seriesChanged(); });
    connect(dissectButton_, &QPushButton::clicked, this, [this] { dissect(); });
}

// The numbers the current type can draw; the list is rebuilt only when the range changed, so the
// chosen number survives a return to the sub-page.
void OmissionTrendView::listNumbers() {
    const TypeParams& p = workspace().params;
    if (p.mainFrom == listedFrom_ && p.mainTo == listedTo_) return;
    listedFrom_ = p.mainFrom;
    listedTo_ = p.mainTo;
    const QSignalBlocker quiet(numberBox_);
    const int previous = number();
    numberBox_->clear();
    for (int n = std::max(p.mainFrom, 1); n <= p.mainTo; ++n) numberBox_->addItem(QString::number(n), n);
    const int again = numberBox_->findData(previous);
    numberBox_->setCurrentIndex(again >= 0 ? again : 0);
}

int OmissionTrendView::number() const {
    return numberBox_->currentIndex() >= 0 ? numberBox_->currentData().toInt() : 1;
}

int OmissionTrendView::seriesLength() const {
    return static_cast<int>(entries_.size());
}

void OmissionTrendView::rebuild() {
    listNumbers();
    const Workspace& ws = workspace();
    entries_ = numberOmissionHistory(ws.mainStore, ws.params, number());
}

void OmissionTrendView::render(DrawSurface& surface, int width, int height) {
    drawOmissionTrend(surface, width, height, axes_,
                      {.entries = &entries_, .number = number(), .first = firstShown()});
}

// The entries go to their own store on the hand-over file; the history's store is never re-pointed, so
// nothing that runs while the dissection is open can see or save the wrong draws.
bool OmissionTrendView::dissect() {
    rebuild();
    Workspace& ws = workspace();
    const std::vector<DrawFields> records = omissionHandOverRecords(entries_);
    DrawStore handOver;
    handOver.setFileName(ws.file(kOmissionHandOverFile));
    handOver.setCount(static_cast<int>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i)
        handOver.mutableRow(static_cast<int>(i) + 1).fields = records[i];
    if (Status saved = handOver.sortAndSave(); !saved) {
        showMessage(fromUtf8(saved.error()), this);
        return false;
    }
    DissectionInput input;
    int32_t largest = 0;
    for (int r = 1; r <= handOver.count(); ++r) {
        // The entries are occurrences, not the history's draws: each carries its own issue for the axes.
        input.issues.push_back(handOver.row(r).fields[0]);
        input.series.push_back(handOver.row(r).fields[1]);
        largest = std::max(largest, handOver.row(r).fields[1]);
    }
    const DissectionRange range = widenedRange(0, largest, ws.params.mainCount);
    input.seriesMin = range.low;
    input.seriesMax = range.high;
    input.title = omissionDissectionCaption(number());
    input.cursorRow = std::max(1, handOver.count() - kOmissionTrendWindow);
    handover::openDissection(input, handover::DissectionWindow::Modal, this);
    return true;
}

}  // namespace qorvel
