#include "app/pages/dissection/chart_window.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/auto_scroll.h"
#include "ui/drawing_host.h"

namespace qorvel {

DissectionChartWindow::DissectionChartWindow(const DissectionState& state, const QString& caption, const QString& name,
                                   QWidget* parent)
    : DissectionSubPage(state, parent), caption_(caption) {
    setObjectName("ts_" + name);
    controls_ = new QHBoxLayout;
    im = new DrawingHost(this);
    im->setObjectName("im_" + name);
    im->setRenderer([this](DrawSurface& s, int w, int h) { draw(s, w, h); });
    sb = new QScrollBar(Qt::Horizontal, this);
    sb->setObjectName("sb_" + name);
    menu_ = new QMenu(this);
    autoScroll = new AutoScroll(menu_, sidewaysScrolling(), scrollBarStep(sb), this);
    im->setPopupMenu(menu_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(controls_);
    layout->addWidget(im, 1);
    layout->addWidget(sb);

    connect(sb, &QScrollBar::valueChanged, this, [this] { im->redraw(); });
    connect(im, &DrawingHost::wheelStepped, this, [this](int steps) { sb->setValue(sb->value() + steps); });
}

void DissectionChartWindow::left() {
    autoScroll->stop();
}

}  // namespace qorvel
