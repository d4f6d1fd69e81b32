/*
 * Builds the 主号余数图 sub-page. Three radios choose the modulus and the window combo sets how many
 * draws show. render passes the modulus, the window and the main-number store to
 * drawRemainderCharts. There is no rebuild override, so the chart reads the store afresh on every
 * redraw.
 */
#include "app/pages/trend/image/remainder_view.h"

#include <QHBoxLayout>
#include <QRadioButton>

#include "app/app_state.h"
#include "core/analysis/trend/image_charts.h"
#include "ui/drawing_host.h"

namespace qorvel {

RemainderView::RemainderView(QWidget* parent) : ImageView("zhysz", parent) {
    struct Choice {
        QRadioButton** button;
        const char* name;
        const char* caption;
    };
    for (const Choice& c :
         {Choice{&byThreeRadio_, "rb_zhysz_c3", "除三余数"}, Choice{&byFourRadio_, "rb_zhysz_c4", "除四余数"},
          Choice{&byFiveRadio_, "rb_zhysz_c5", "除五余数"}}) {
        *c.button = new QRadioButton(QString::fromUtf8(c.caption), this);
        (*c.button)->setObjectName(c.name);
        controlBar()->addWidget(*c.button);
        // Switching radios fires toggled twice, once for the radio turning off and once for the
        // one turning on; the on check leaves one redraw per switch.
        connect(*c.button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) host()->redraw();
        });
    }
    byThreeRadio_->setChecked(true);
    addWindowChoice();
    controlBar()->addStretch(1);
}

int RemainderView::modulus() const {
    constexpr int kByThree = 3, kByFour = 4, kByFive = 5;
    // Five wins over four, and anything else, including no checked radio, gives 3.
    return byFiveRadio_->isChecked() ? kByFive : byFourRadio_->isChecked() ? kByFour : kByThree;
}

int RemainderView::seriesLength() const {
    return workspace().mainStore.count();
}

void RemainderView::render(DrawSurface& surface, int width, int height) {
    const Workspace& ws = workspace();
    drawRemainderCharts(surface, width, height, axes_,
                        {.store = &ws.mainStore,
                         .params = &ws.params,
                         .modulus = modulus(),
                         .window = {firstShown(), windowLength()}});
}

}  // namespace qorvel
