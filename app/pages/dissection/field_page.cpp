/*
 * Charts each draw of the window in the row of the chosen field style whose text lists its value,
 * with combos for the style and the row count G and a button that edits the chosen style. Styles
 * for the chosen G are read lazily: loadStyles fills styles_, falls back to the defaults of the
 * same G on failure, and records in fromFile_ which of the two is shown. styleChanged checks the
 * series against the chosen style, shows or hides the red message and redraws. modifyStyle edits a
 * copy and adopts it only after the save succeeds.
 */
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

// The combo index doubles as the index into styles_.styles, so these captions stand in the same
// order as the styles.
constexpr const char* kStyleNames[kFieldStyles] = {
    "田野走势图一", "田野走势图二", "田野走势图三", "田野走势图四", "田野走势图五",
    "田野走势图六", "田野走势图七", "田野走势图八", "田野走势图九", "田野走势图十"};

}  // namespace

DissectionFieldPage::DissectionFieldPage(const DissectionState& state, QWidget* parent)
    : DissectionChartPage(state, QStringLiteral("田野走势图"), QStringLiteral("tyd"), parent) {
    styleBox_ = new QComboBox(this);
    styleBox_->setObjectName("cb_tyd_style");
    for (const char* name : kStyleNames) styleBox_->addItem(QString::fromUtf8(name));
    rowCountBox_ = new QComboBox(this);
    rowCountBox_->setObjectName("cb_tyd_zhs");
    // Each item carries its G as data, which loadStyles reads back through currentData rather than
    // parsing the text.
    for (int g = kMinFieldRows; g <= kMaxFieldRows; ++g) rowCountBox_->addItem(QString::number(g), g);
    // The preset is set before the connections below, so construction does not read the style
    // file.
    rowCountBox_->setCurrentText(QString::number(kDefaultFieldRows));
    modifyButton_ = new QPushButton(QStringLiteral("修改田野图"), this);
    modifyButton_->setObjectName("b_tyd_modify");
    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName("l_tyd_message");
    messageLabel_->setStyleSheet(QStringLiteral("color: red"));
    letTextOverflow(messageLabel_);
    messageLabel_->hide();
    controls()->insertWidget(0, styleBox_);
    controls()->addWidget(new QLabel(QStringLiteral("总行数"), this));
    controls()->addWidget(rowCountBox_);
    controls()->addWidget(messageLabel_);
    controls()->addStretch(1);
    controls()->addWidget(modifyButton_);
    // A row-count change reloads first, because styles_ holds the styles of one G only.
    connect(styleBox_, &QComboBox::currentIndexChanged, this, [this] { styleChanged(); });
    connect(rowCountBox_, &QComboBox::currentIndexChanged, this, [this] {
        loadStyles();
        styleChanged();
    });
    connect(modifyButton_, &QPushButton::clicked, this, [this] { modifyStyle(); });
}

int DissectionFieldPage::style() const {
    // An empty combo reports -1; clamping keeps the index into styles_.styles at 0 or above.
    return std::max(0, styleBox_->currentIndex());
}

void DissectionFieldPage::refresh() {
    // Only the first refresh reads the file; later refreshes keep styles_ as loaded or edited, and
    // only the row-count combo reloads it.
    if (!loaded_) loadStyles();
    DissectionChartPage::refresh();
    styleChanged();
}

void DissectionFieldPage::styleChanged() {
    // Before loading, or with no draws, there is nothing to check, so the message stays hidden.
    const bool matches =
        !loaded_ || state_.count() == 0 || anyFieldRowMatches(styles_.styles[style()], state_.input.series);
    messageLabel_->setText(matches ? QString() : QString::fromUtf8(kNoFieldRowMatches));
    messageLabel_->setVisible(!matches);
    picture_->redraw();
}

// Reads the styles of the chosen G, creating the file when it is missing. When that fails the page shows
// the default styles and says why; false then.
bool DissectionFieldPage::loadStyles() {
    const int rows = rowCountBox_->currentData().toInt();
    Result<FieldStyles> load = loadFieldStyles(workspace().programFolder, rows);
    // The defaults are built for the same G, so the rows shown still match the chosen row count.
    styles_ = load ? std::move(*load) : defaultFieldStyles(rows);
    loaded_ = true;
    // loaded_ is set on failure too, so draw and styleChanged work on the defaults; only fromFile_
    // tells them apart.
    fromFile_ = load.ok();
    if (!load) showMessage(fromUtf8(load.error()), this);
    return fromFile_;
}

void DissectionFieldPage::modifyStyle() {
    // A page showing defaults first tries to read the file again, and the dialog opens only when
    // that read succeeds.
    if ((!loaded_ || !fromFile_) && !loadStyles()) return;
    FieldStyleDialog dialog(styles_.styles[style()], styles_.rows, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The edit goes into a copy: if saving fails, styles_ keeps the old rows and page and file
    // still agree.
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
    // firstDraw and lastDraw are 1-based draw numbers, hence i - 1; a window of draws 5 to 7 reads
    // issues and series at indices 4, 5 and 6.
    for (int i = firstDraw(); i <= lastDraw(); ++i)
        points.push_back({state_.issues[static_cast<std::size_t>(i - 1)],
                          fieldRowOf(rows, state_.input.series[static_cast<std::size_t>(i - 1)])});
    // The title joins the series title and the chosen style's caption with "的".
    drawFieldChart(surface, width, height, axes_,
                   {.rowTexts = rows,
                    .points = std::move(points),
                    .firstIndex = firstDraw(),
                    .title = state_.input.title + "的" + toUtf8(styleBox_->currentText())});
}

}  // namespace qorvel
