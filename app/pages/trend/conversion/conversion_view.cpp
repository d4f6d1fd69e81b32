#include "app/pages/trend/conversion/conversion_view.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "app/pages/trend/conversion/conversion_kill_tab.h"
#include "app/pages/trend/conversion/conversion_table_tab.h"

namespace qorvel {

ConversionView::ConversionView(TrendPage* page, QWidget* parent) : TrendSubPage(page, parent) {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("pc_zhb1");
    tableTab_ = new ConversionTableTab(tabs_);
    killTab_ = new ConversionKillTab(tabs_);
    tabs_->addTab(tableTab_, QString::fromUtf8("转换表"));
    tabs_->addTab(killTab_, QString::fromUtf8("转换法杀号"));
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (isVisible()) refresh();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(tabs_);
}

void ConversionView::refresh() {
    if (tabs_->currentWidget() == tableTab_)
        tableTab_->rebuild();
    else
        killTab_->fillRanges();
}

}  // namespace qorvel
