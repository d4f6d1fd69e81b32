#include "app/pages/trend/conversion/conversion_view.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "app/pages/trend/conversion/conversion_kill_tab.h"
#include "app/pages/trend/conversion/conversion_table_tab.h"

namespace qorvel {

ConversionView::ConversionView(TrendPage* page, QWidget* parent) : TrendSubPage(page, parent) {
    pc_zhb1 = new QTabWidget(this);
    pc_zhb1->setObjectName("pc_zhb1");
    tableTab = new ConversionTableTab(pc_zhb1);
    killTab = new ConversionKillTab(pc_zhb1);
    pc_zhb1->addTab(tableTab, QString::fromUtf8("转换表"));
    pc_zhb1->addTab(killTab, QString::fromUtf8("转换法杀号"));
    connect(pc_zhb1, &QTabWidget::currentChanged, this, [this] {
        if (isVisible()) refresh();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(pc_zhb1);
}

void ConversionView::refresh() {
    if (pc_zhb1->currentWidget() == tableTab)
        tableTab->rebuild();
    else
        killTab->fillRanges();
}

}  // namespace qorvel
