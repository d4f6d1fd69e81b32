#include "app/pages/trend/image/extension_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/app_state.h"
#include "app/handover.h"
#include "core/analysis/trend/image_charts.h"
#include "ui/drawing_host.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr int kMaxOmissionChoice = 100;  // the omission range combos offer 0 … this

// Fills a combo with from…to, keeping its value when it is still offered, else `wanted`, else the first.
void listRange(QComboBox* box, int from, int to, int wanted) {
    if (box->currentIndex() >= 0) wanted = box->currentData().toInt();
    const QSignalBlocker quiet(box);
    box->clear();
    for (int v = from; v <= to; ++v) box->addItem(QString::number(v), v);
    const int at = box->findData(wanted);
    box->setCurrentIndex(at >= 0 ? at : 0);
}

QComboBox* selectBox(QWidget* parent, const char* name) {
    QComboBox* box = makeCombo(parent, name);
    box->addItem(QStringLiteral("求奖号个数"), 0);
    box->addItem(QStringLiteral("求奖号和值"), 1);
    return box;
}

int valueOf(const QComboBox* box) {
    return box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
}

}  // namespace

ExtensionView::ExtensionView(QWidget* parent) : ImageView("kzxl", parent) {
    buildControls();
    listValues();
}

void ExtensionView::buildControls() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    auto radio = [&](QRadioButton*& button, const char* name, const char* caption) {
        button = makeRadio(panel, name, caption);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) seriesChanged();
        });
        return button;
    };
    auto combo = [&](QComboBox*& box, const char* name) {
        box = makeCombo(panel, name);
        return box;
    };
    auto row = [&](int r, int c, std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        line->setSpacing(3);
        for (QWidget* w : widgets) line->addWidget(w);
        line->addStretch(1);
        grid->addLayout(line, r, c);
    };
    auto label = [&](const char* text) { return makeLabel(panel, text); };

    // Two columns of choices, so the panel fits a 1024-pixel screen.
    omissionSelectBox_ = selectBox(panel, "cb_kzxl_ylz_s");
    row(0, 0,
        {radio(omissionRadio_, "rb_kzxl_ylz", "遗漏值相关："), omissionSelectBox_,
         combo(omissionFromBox_, "cb_kzxl_ylz_a"), label("<=遗漏值<="),
         combo(omissionToBox_, "cb_kzxl_ylz_b")});
    zoneSelectBox_ = selectBox(panel, "cb_kzxl_fq_s");
    row(0, 1,
        {radio(zoneRadio_, "rb_kzxl_fq", "分区相关："), zoneSelectBox_, label("分区数"),
         combo(zoneCountBox_, "cb_kzxl_fq_p"), label("第"), combo(zoneBox_, "cb_kzxl_fq_z"), label("区")});
    remainderSelectBox_ = selectBox(panel, "cb_kzxl_ys_s");
    row(1, 0,
        {radio(remainderRadio_, "rb_kzxl_ys", "余数相关："), remainderSelectBox_, label("除"),
         combo(divisorBox_, "cb_kzxl_ys_m"), label("余"), combo(remainderBox_, "cb_kzxl_ys_r")});
    row(1, 1,
        {radio(differenceRadio_, "rb_kzxl_cz", "差值相关："), combo(differenceBox_, "cb_kzxl_cz"),
         radio(sumRadio_, "rb_kzxl_hz", "和值相关："), combo(sumBox_, "cb_kzxl_hz")});
    row(2, 0,
        {radio(previousDifferenceRadio_, "rb_kzxl_xwcz", "与上期差值相关："),
         combo(previousDifferenceBox_, "cb_kzxl_xwcz")});
    row(2, 1,
        {radio(previousSumRadio_, "rb_kzxl_xwhz", "与上期和值相关："),
         combo(previousSumBox_, "cb_kzxl_xwhz")});
    for (QRadioButton* off : {radio(countRadio_, "rb_kzxl_cs", "次数相关："),
                              radio(similarityRadio_, "rb_kzxl_lsx", "类似性相关："),
                              radio(skipDrawRadio_, "rb_kzxl_gq", "隔期出号相关：")})
        off->setEnabled(false);
    dissectButton_ = new QPushButton(QStringLiteral("指标剖析"), panel);
    dissectButton_->setObjectName("b_kzxl_zbpx");
    toFilterButton_ = new QPushButton(QStringLiteral("转至过滤设置"), panel);
    toFilterButton_->setObjectName("b_kzxl_tofilter");
    row(3, 0, {countRadio_, similarityRadio_, skipDrawRadio_});
    auto* actions = new QHBoxLayout;
    addWindowChoice(actions);
    actions->addWidget(dissectButton_);
    actions->addWidget(toFilterButton_);
    actions->addStretch(1);
    grid->addLayout(actions, 3, 1);
    controlBar()->addWidget(panel, 1);
    zoneRadio_->setChecked(true);

    // A parameter change redraws when it belongs to the chosen code; the zone and remainder lists follow
    // their zone count and divisor.
    const std::pair<QComboBox*, QRadioButton*> owners[] = {{omissionSelectBox_, omissionRadio_},
                                                           {omissionFromBox_, omissionRadio_},
                                                           {omissionToBox_, omissionRadio_},
                                                           {zoneSelectBox_, zoneRadio_},
                                                           {zoneCountBox_, zoneRadio_},
                                                           {zoneBox_, zoneRadio_},
                                                           {remainderSelectBox_, remainderRadio_},
                                                           {divisorBox_, remainderRadio_},
                                                           {remainderBox_, remainderRadio_},
                                                           {differenceBox_, differenceRadio_},
                                                           {sumBox_, sumRadio_},
                                                           {previousDifferenceBox_, previousDifferenceRadio_},
                                                           {previousSumBox_, previousSumRadio_}};
    for (const auto& [box, owner] : owners) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, box = box, owner = owner] {
            if (box == zoneCountBox_) listParts(zoneBox_, valueOf(zoneCountBox_), 1);
            if (box == divisorBox_) listParts(remainderBox_, valueOf(divisorBox_), 0);
            if (owner->isChecked()) seriesChanged();
        });
    }
    connect(dissectButton_, &QPushButton::clicked, this, [this] { dissect(); });
    connect(toFilterButton_, &QPushButton::clicked, this, [this] { toFilter(); });
}

// The zones 1…count of a zone count, or the remainders 0…count − 1 of a divisor.
void ExtensionView::listParts(QComboBox* parts, int count, int first) {
    listRange(parts, first, first + std::max(count, 1) - 1, first);
}

// The value lists follow the type's largest main number; a type change keeps every value still offered.
void ExtensionView::listValues() {
    const int top = workspace().params.mainTo;
    if (top == listedFor_) return;
    listedFor_ = top;
    const ExtensionChoice omissionDefaults = defaultExtensionChoice(ExtensionKind::OmissionRange);
    const ExtensionChoice zoneDefaults = defaultExtensionChoice(ExtensionKind::Zone);
    const ExtensionChoice remainderDefaults = defaultExtensionChoice(ExtensionKind::Remainder);
    listRange(omissionFromBox_, 0, kMaxOmissionChoice, omissionDefaults.first);
    listRange(omissionToBox_, 0, kMaxOmissionChoice, omissionDefaults.second);
    listRange(zoneCountBox_, 1, top, zoneDefaults.first);
    listRange(zoneBox_, 1, valueOf(zoneCountBox_), zoneDefaults.second);
    listRange(divisorBox_, 1, top, remainderDefaults.first);
    listRange(remainderBox_, 0, valueOf(divisorBox_) - 1, remainderDefaults.second);
    listRange(differenceBox_, 1, top - 1, defaultExtensionChoice(ExtensionKind::Difference).first);
    listRange(sumBox_, 3, 2 * top - 1, defaultExtensionChoice(ExtensionKind::Sum).first);
    listRange(previousDifferenceBox_, 0, top - 1,
              defaultExtensionChoice(ExtensionKind::PreviousDifference).first);
    listRange(previousSumBox_, 2, 2 * top, defaultExtensionChoice(ExtensionKind::PreviousSum).first);
}

ExtensionChoice ExtensionView::choice() const {
    ExtensionChoice c;
    if (omissionRadio_->isChecked()) {
        c = {ExtensionKind::OmissionRange, valueOf(omissionSelectBox_), valueOf(omissionFromBox_),
             valueOf(omissionToBox_)};
    } else if (remainderRadio_->isChecked()) {
        c = {ExtensionKind::Remainder, valueOf(remainderSelectBox_), valueOf(divisorBox_),
             valueOf(remainderBox_)};
    } else if (differenceRadio_->isChecked()) {
        c = {ExtensionKind::Difference, 0, valueOf(differenceBox_), 0};
    } else if (sumRadio_->isChecked()) {
        c = {ExtensionKind::Sum, 0, valueOf(sumBox_), 0};
    } else if (previousDifferenceRadio_->isChecked()) {
        c = {ExtensionKind::PreviousDifference, 0, valueOf(previousDifferenceBox_), 0};
    } else if (previousSumRadio_->isChecked()) {
        c = {ExtensionKind::PreviousSum, 0, valueOf(previousSumBox_), 0};
    } else {
        c = {ExtensionKind::Zone, valueOf(zoneSelectBox_), valueOf(zoneCountBox_), valueOf(zoneBox_)};
    }
    return c;
}

int ExtensionView::seriesLength() const {
    return static_cast<int>(series_.values.size());
}

void ExtensionView::rebuild() {
    listValues();
    code_ = extensionCode(choice());
    series_ = codeSeries(workspace(), code_);
}

void ExtensionView::render(DrawSurface& surface, int width, int height) {
    drawExtensionCharts(surface, width, height, axes_,
                        {.series = &series_, .title = code_, .window = {firstShown(), windowLength()}});
}

// The indicator management page computes and hands over the formula as if the user had typed it; its
// name field carries the formula so the dissection's title says what it shows.
bool ExtensionView::dissect() {
    const QString formula = fromUtf8(extensionFormula(choice()));
    return handover::dissectFormula(formula, formula);
}

bool ExtensionView::toFilter() {
    return handover::placeFormulaInFilter(fromUtf8(extensionFormula(choice())));
}

}  // namespace qorvel
