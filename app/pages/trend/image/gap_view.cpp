/*
 * Builds the 间隔分析 sub-page: a pair combo, two marking radios and the window combo sit on the
 * control bar, and the chart is drawn from the main-number store on every host redraw. rebuild
 * relists the pair items only when the type's main-number count changes. render turns the chosen
 * pair index, the marking and the window into one drawGapChart call. Control changes only redraw
 * and do not go through seriesChanged, because the chart reads the store directly.
 */
#include "app/pages/trend/image/gap_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "app/app_state.h"
#include "core/analysis/trend/image_charts.h"
#include "ui/drawing_host.h"

namespace qorvel {

GapView::GapView(QWidget* parent) : ImageView("jgfx", parent) {
    pairBox_ = new QComboBox(this);
    pairBox_->setObjectName("cb_jgfx");
    controlBar()->addWidget(pairBox_);
    // The two radios share this widget as parent, so Qt's auto-exclusive radio behaviour makes
    // them one group.
    gapMarkRadio_ = new QRadioButton(QStringLiteral("间距标识"), this);
    gapMarkRadio_->setObjectName("rb_jgfx_jj");
    numberMarkRadio_ = new QRadioButton(QStringLiteral("主号标识"), this);
    numberMarkRadio_->setObjectName("rb_jgfx_zh");
    gapMarkRadio_->setChecked(true);
    controlBar()->addWidget(gapMarkRadio_);
    controlBar()->addWidget(numberMarkRadio_);
    addWindowChoice();
    controlBar()->addStretch(1);
    connect(pairBox_, &QComboBox::currentIndexChanged, this, [this] { host()->redraw(); });
    // Only the gap radio is connected: in an exclusive pair, choosing either one toggles this one,
    // so one connection covers both directions.
    connect(gapMarkRadio_, &QRadioButton::toggled, this, [this] { host()->redraw(); });
    // Fills the pair combo at construction. Later shows call rebuild through seriesChanged, and
    // the itemsFor_ check turns those calls into no-ops.
    rebuild();
}

int GapView::seriesLength() const {
    return workspace().mainStore.count();
}

// The pair items name positions up to the sixth; a type with fewer main numbers lists only the pairs
// it has. The item data is the pair's index in the full list (0 = "全部显示").
void GapView::rebuild() {
    const int mainCount = workspace().params.mainCount;
    // Returning early keeps the user's chosen pair across re-shows; only a new main count resets
    // the choice to "全部显示".
    if (mainCount == itemsFor_) return;
    itemsFor_ = mainCount;
    // Keeps clear and addItem from firing currentIndexChanged, which would request a redraw for
    // every intermediate index.
    const QSignalBlocker quiet(pairBox_);
    pairBox_->clear();
    pairBox_->addItem(QStringLiteral("全部显示"), 0);
    const auto& items = gapPairItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With mainCount 5, a pair naming position 6 is skipped. The item data stays i + 1, the
        // index in the full list, so the data can skip numbers and never equals the combo row.
        if (items[i].first > mainCount || items[i].second > mainCount) continue;
        pairBox_->addItem(QStringLiteral("%1_%2显示").arg(items[i].first).arg(items[i].second),
                          static_cast<int>(i) + 1);
    }
    pairBox_->setCurrentIndex(0);
}

void GapView::render(DrawSurface& surface, int width, int height) {
    const Workspace& ws = workspace();
    // Anything except "主号标识" counts as gap marking.
    const GapMarking marking = numberMarkRadio_->isChecked() ? GapMarking::Numbers : GapMarking::Gaps;
    drawGapChart(surface, width, height, axes_,
                 {.store = &ws.mainStore,
                  .params = &ws.params,
                  .pair = pairBox_->currentData().toInt(),
                  .marking = marking,
                  .window = {firstShown(), windowLength()}});
}

}  // namespace qorvel
