/*
 * Builds the 离中量 sub-page. Three radios choose mean, standard deviation or coefficient of
 * variation. render passes that mode, the chosen radio's caption as the chart title, and the
 * window to drawSpreadChart over the main-number store. There is no rebuild override, so each
 * redraw reads the store directly.
 */
#include "app/pages/trend/image/spread_view.h"

#include <QHBoxLayout>
#include <QRadioButton>

#include "app/app_state.h"
#include "core/analysis/trend/image_charts.h"
#include "ui/drawing_host.h"

namespace qorvel {

SpreadView::SpreadView(QWidget* parent) : ImageView("lzl", parent) {
    struct Choice {
        QRadioButton** button;
        const char* name;
        const char* caption;
    };
    for (const Choice& c :
         {Choice{&meanRadio_, "rb_lzl_pjl", "平均量"}, Choice{&deviationRadio_, "rb_lzl_bzc", "标准差"},
          Choice{&variationRadio_, "rb_lzl_lsxs", "离散系数"}}) {
        *c.button = new QRadioButton(QString::fromUtf8(c.caption), this);
        (*c.button)->setObjectName(c.name);
        controlBar()->addWidget(*c.button);
        // The on check turns the two toggled signals of one switch into a single redraw.
        connect(*c.button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) host()->redraw();
        });
    }
    meanRadio_->setChecked(true);
    addWindowChoice();
    controlBar()->addStretch(1);
}

SpreadMode SpreadView::mode() const {
    if (deviationRadio_->isChecked()) return SpreadMode::StandardDeviation;
    if (variationRadio_->isChecked()) return SpreadMode::Variation;
    return SpreadMode::Mean;
}

int SpreadView::seriesLength() const {
    return workspace().mainStore.count();
}

void SpreadView::render(DrawSurface& surface, int width, int height) {
    const Workspace& ws = workspace();
    // Uses the same precedence as mode(), so the title caption always matches the mode that is
    // drawn.
    const QRadioButton* chosen = deviationRadio_->isChecked()   ? deviationRadio_
                                 : variationRadio_->isChecked() ? variationRadio_
                                                                : meanRadio_;
    drawSpreadChart(surface, width, height, axes_,
                    {.store = &ws.mainStore,
                     .params = &ws.params,
                     .mode = mode(),
                     .title = toUtf8(chosen->text()),
                     .window = {firstShown(), windowLength()}});
}

}  // namespace qorvel
