#include "app/pages/dissection/field_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "app/app_state.h"
#include "app/dialogs/dissection/field_style_dialog.h"
#include "ui/drawing_host.h"
#include "ui/label_width.h"
#include "ui/platform.h"

namespace qorvel {

namespace {

constexpr const char* kStyleNames[kFieldStyles] = {
    "田野走势图一", "田野走势图二", "田野走势图三", "田野走势图四", "田野走势图五",
    "田野走势图六", "田野走势图七", "田野走势图八", "田野走势图九", "田野走势图十"};

}  // namespace

DissectionFieldPage::DissectionFieldPage(const DissectionState& state, QWidget* parent)
    : DissectionChartPage(state, QStringLiteral("田野走势图"), QStringLiteral("tyd"), parent) {
    cb_tyd_style = new QComboBox(this);
    cb_tyd_style->setObjectName("cb_tyd_style");
    for (const char* name : kStyleNames) cb_tyd_style->addItem(QString::fromUtf8(name));
    cb_tyd_zhs = new QComboBox(this);
    cb_tyd_zhs->setObjectName("cb_tyd_zhs");
    for (int g = kMinFieldRows; g <= kMaxFieldRows; ++g) cb_tyd_zhs->addItem(QString::number(g), g);
    cb_tyd_zhs->setCurrentText(QString::number(kDefaultFieldRows));
    b_tyd_modify = new QPushButton(QStringLiteral("修改田野图"), this);
    b_tyd_modify->setObjectName("b_tyd_modify");
    l_tyd_message = new QLabel(this);
    l_tyd_message->setObjectName("l_tyd_message");
    l_tyd_message->setStyleSheet(QStringLiteral("color: red"));
    letTextOverflow(l_tyd_message);
    l_tyd_message->hide();
    controls()->insertWidget(0, cb_tyd_style);
    controls()->addWidget(new QLabel(QStringLiteral("总行数"), this));
    controls()->addWidget(cb_tyd_zhs);
    controls()->addWidget(l_tyd_message);
    controls()->addStretch(1);
    controls()->addWidget(b_tyd_modify);
    connect(cb_tyd_style, &QComboBox::currentIndexChanged, this, [this] { styleChanged(); });
    connect(cb_tyd_zhs, &QComboBox::currentIndexChanged, this, [this] {
        loadStyles();
        styleChanged();
    });
    connect(b_tyd_modify, &QPushButton::clicked, this, [this] { modifyStyle(); });
}

int DissectionFieldPage::style() const {
    return std::max(0, cb_tyd_style->currentIndex());
}

void DissectionFieldPage::refresh() {
    if (!loaded_) loadStyles();
    DissectionChartPage::refresh();
    styleChanged();
}

void DissectionFieldPage::styleChanged() {
    const bool matches =
        !loaded_ || state_.count() == 0 || anyFieldRowMatches(styles_.styles[style()], state_.input.series);
    l_tyd_message->setText(matches ? QString() : QString::fromUtf8(kNoFieldRowMatches));
    l_tyd_message->setVisible(!matches);
    im->redraw();
}

// Reads the styles of the chosen G, creating the file when it is missing. When that fails the page shows
// the default styles and says why; false then.
bool DissectionFieldPage::loadStyles() {
    const int rows = cb_tyd_zhs->currentData().toInt();
    Result<FieldStyles> load = loadFieldStyles(workspace().programFolder, rows);
    styles_ = load ? std::move(*load) : defaultFieldStyles(rows);
    loaded_ = true;
    fromFile_ = load.ok();
    if (!load) showMessage(fromUtf8(load.error()), this);
    return fromFile_;
}

void DissectionFieldPage::modifyStyle() {
    if ((!loaded_ || !fromFile_) && !loadStyles()) return;
    FieldStyleDialog dialog(styles_.styles[style()], styles_.rows, this);
    if (dialog.exec() != QDialog::Accepted) return;
    FieldStyles changed = styles_;
    changed.styles[style()] = dialog.rows();
    if (Status saved = saveFieldStyles(workspace().programFolder, changed); !saved) {
        showMessage(fromUtf8(saved.error()), this);
        return;
    }
    styles_ = changed;
    styleChanged();
}

void DissectionFieldPage::draw(DrawSurface& surface, int width, int height) {
    if (!loaded_ || state_.count() == 0) return;
    const std::vector<std::string>& rows = styles_.styles[style()];
    std::vector<FieldPoint> points;
    for (int i = firstDraw(); i <= lastDraw(); ++i)
        points.push_back({state_.issues[static_cast<std::size_t>(i - 1)],
                          fieldRowOf(rows, state_.input.series[static_cast<std::size_t>(i - 1)])});
    drawFieldChart(surface, width, height, axes_,
                   {.rowTexts = rows,
                    .points = std::move(points),
                    .firstIndex = firstDraw(),
                    .title = state_.input.title + "的" + toUtf8(cb_tyd_style->currentText())});
}

}  // namespace qorvel
