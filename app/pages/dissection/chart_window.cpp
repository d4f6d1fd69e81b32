/*
 * Builds the frame the chart sub-pages share: the controls row over the picture over the scroll
 * bar. The picture's renderer calls the sub-class's draw, and the popup menu drives automatic
 * scrolling through the scroll bar.
 */
#include "app/pages/dissection/chart_window.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/auto_scroll.h"
#include "ui/drawing_host.h"

namespace qorvel {

DissectionChartWindow::DissectionChartWindow(const DissectionState& state, const QString& caption,
                                             const QString& name, QWidget* parent)
    : DissectionSubPage(state, parent), caption_(caption) {
    setObjectName("ts_" + name);
    controls_ = new QHBoxLayout;
    picture_ = new DrawingHost(this);
    picture_->setObjectName("im_" + name);
    picture_->setRenderer([this](DrawSurface& s, int w, int h) { draw(s, w, h); });
    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    scrollBar_->setObjectName("sb_" + name);
    menu_ = new QMenu(this);
    autoScroll_ = new AutoScroll(menu_, sidewaysScrolling(), scrollBarStep(scrollBar_), this);
    picture_->setPopupMenu(menu_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(controls_);
    layout->addWidget(picture_, 1);
    layout->addWidget(scrollBar_);

    // Any change of the window's first draw, whether by dragging or by wheel steps, repaints the
    // picture.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { picture_->redraw(); });
    // Wheel steps move the first draw, and setValue clamps the result to the bar's range.
    connect(picture_, &DrawingHost::wheelStepped, this,
            [this](int steps) { scrollBar_->setValue(scrollBar_->value() + steps); });
}

void DissectionChartWindow::left() {
    autoScroll_->stop();
}

}  // namespace qorvel
