/*
 * Supplies the parts that both special filter tabs share. SpecialConditionRow lays out one row of
 * one of four kinds and keeps its controls enabled with its check box. SpecialFilterTab builds the
 * rows into sub-pages and connects their switches to the derived tab's virtual setters and
 * refreshRow. It also runs filters and saves and loads condition files, all through page_. The
 * free functions open the file dialogs and convert between numbers or flags and field text.
 */
#include "app/pages/filter/special_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/pages/filter/condition_row.h"
#include "app/pages/filter/custom_indicator_tab.h"
#include "app/pages/filter/filter_page.h"
#include "core/combos/combo_filter.h"
#include "core/text/number_text.h"
#include "ui/platform.h"

namespace qorvel {
namespace {
constexpr int kCaptionWidth = 110;
constexpr int kBoundFieldWidth = 60;
}  // namespace

SpecialConditionRow::SpecialConditionRow(const Setup& setup, QWidget* parent) : QWidget(parent) {
    const QString& stem = setup.stem;
    setObjectName("row_" + stem);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    enableBox_ = new QCheckBox(setup.caption, this);
    enableBox_->setObjectName("cb_" + stem);
    enableBox_->setMinimumWidth(kCaptionWidth);
    layout->addWidget(enableBox_);
    switch (setup.kind) {
        case Kind::Values: {
            // addValueChooser supplies the field and its button, and the row keeps both.
            const ValueChooser chooser = addValueChooser(this, layout, stem);
            valueField_ = chooser.field;
            chooseButton_ = chooser.button;
            break;
        }
        case Kind::Choice:
            choiceBox_ = new QComboBox(this);
            choiceBox_->setObjectName("combo_" + stem);
            choiceBox_->addItems(setup.items);
            layout->addWidget(choiceBox_);
            layout->addStretch();
            break;
        case Kind::Bounds:
            lowerField_ = new QLineEdit(this);
            lowerField_->setObjectName("me_" + stem + "from");
            upperField_ = new QLineEdit(this);
            upperField_->setObjectName("me_" + stem + "to");
            for (QLineEdit* f : {lowerField_, upperField_}) {
                // The validator limits typing to real-number text.
                f->setValidator(new QDoubleValidator(f));
                f->setFixedWidth(kBoundFieldWidth);
            }
            layout->addWidget(lowerField_);
            layout->addWidget(new QLabel(setup.middle, this));
            layout->addWidget(upperField_);
            layout->addStretch();
            break;
        case Kind::Tolerance:
            fromBox_ = new QComboBox(this);
            fromBox_->setObjectName("combo_" + stem + "from");
            toBox_ = new QComboBox(this);
            toBox_->setObjectName("combo_" + stem + "to");
            // The items run from 0 to toleranceMax, so an item's index equals its value: with
            // toleranceMax 3 the items are 0, 1, 2 and 3, and index 2 means 2.
            for (int v = 0; v <= setup.toleranceMax; ++v) {
                fromBox_->addItem(QString::number(v));
                toBox_->addItem(QString::number(v));
            }
            layout->addWidget(fromBox_);
            layout->addWidget(new QLabel(QStringLiteral("至"), this));
            layout->addWidget(toBox_);
            layout->addStretch();
            break;
    }
    // The tolerance row gets no tolerant box, so tolerantBox_ stays null there.
    if (setup.kind != Kind::Tolerance) {
        tolerantBox_ = new QCheckBox(QStringLiteral("容错"), this);
        tolerantBox_->setObjectName("cb_" + stem + "rc");
        layout->addWidget(tolerantBox_);
    }
    connect(enableBox_, &QCheckBox::toggled, this, [this](bool on) { applyEnabled(on); });
    // A new row starts with the controls that applyEnabled covers disabled, which matches its
    // unticked box.
    applyEnabled(false);
}

void SpecialConditionRow::applyEnabled(bool on) {
    // The check box itself is left out, so a disabled row can always be ticked again; controls
    // that the row's kind lacks are null and skipped.
    for (QWidget* w : std::initializer_list<QWidget*>{chooseButton_, choiceBox_, lowerField_, upperField_,
                                                      fromBox_, toBox_, tolerantBox_})
        if (w) w->setEnabled(on);
}

SpecialFilterTab::SpecialFilterTab(FilterPage& page, SpecialFileKind kind, QWidget* parent)
    : QWidget(parent), page_(page), kind_(kind) {}

QTabWidget* SpecialFilterTab::buildConditionPages(const char* objectName,
                                                  const std::vector<SpecialConditionRow::Setup>& setups,
                                                  TotalTolerance& tolerance, const char* toleranceStem,
                                                  int toleranceMax, CustomIndicatorTab* customTab) {
    auto* pages = new QTabWidget(this);
    pages->setObjectName(objectName);
    // The rows sit in a resizable scroll area, so a long list scrolls inside the first sub-page.
    auto* scroll = new QScrollArea(pages);
    auto* inner = new QWidget(scroll);
    auto* column = new QVBoxLayout(inner);
    column->setSpacing(1);
    for (const SpecialConditionRow::Setup& setup : setups) {
        // rows_ takes the rows in setup order, so row(id) finds the setup at index id − 1.
        rows_.push_back(new SpecialConditionRow(setup, inner));
        column->addWidget(rows_.back());
    }
    SpecialConditionRow::Setup toleranceSetup;
    toleranceSetup.kind = SpecialConditionRow::Kind::Tolerance;
    toleranceSetup.stem = QString::fromUtf8(toleranceStem);
    toleranceSetup.caption = QStringLiteral("总容错");
    toleranceSetup.toleranceMax = toleranceMax;
    auto* toleranceRow = new SpecialConditionRow(toleranceSetup, inner);
    // tolerance is captured by reference, so the TotalTolerance passed in must outlive the tab;
    // the row's own toggled connection still updates its enabled state.
    connect(toleranceRow->enableBox_, &QCheckBox::toggled, this, [this, &tolerance](bool on) {
        if (!refreshing_) tolerance.enabled = on;
    });
    // The index is stored as the value, which works because the items count up from 0.
    connect(toleranceRow->fromBox_, &QComboBox::currentIndexChanged, this, [this, &tolerance](int i) {
        if (!refreshing_) tolerance.from = i;
    });
    connect(toleranceRow->toBox_, &QComboBox::currentIndexChanged, this, [this, &tolerance](int i) {
        if (!refreshing_) tolerance.to = i;
    });
    column->addWidget(toleranceRow);
    // The tolerance row goes last so that rows_.back() and row(last id + 1) find it.
    rows_.push_back(toleranceRow);
    column->addStretch();
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    pages->addTab(scroll, QStringLiteral("常规条件"));
    customTab_ = customTab;
    pages->addTab(customTab_, QStringLiteral("自定义指标"));
    return pages;
}

void SpecialFilterTab::refreshToleranceRow(const TotalTolerance& tolerance) {
    // rows_.back() is the tolerance row only after buildConditionPages has run.
    SpecialConditionRow* row = rows_.back();
    refreshing_ = true;
    row->enableBox_->setChecked(tolerance.enabled);
    row->fromBox_->setCurrentIndex(tolerance.from);
    row->toBox_->setCurrentIndex(tolerance.to);
    // This is called directly because setChecked emits no toggled signal when the state is
    // unchanged.
    row->applyEnabled(tolerance.enabled);
    refreshing_ = false;
}

void SpecialFilterTab::bindSwitches(SpecialConditionRow* row, int id) {
    connect(row->enableBox_, &QCheckBox::toggled, this, [this, id](bool on) {
        if (refreshing_) return;
        // refreshRow follows so that the row shows whatever setConditionEnabled changed.
        setConditionEnabled(id, on);
        refreshRow(id);
    });
    connect(row->tolerantBox_, &QCheckBox::toggled, this, [this, id](bool on) {
        if (!refreshing_) setConditionTolerant(id, on);
    });
}

SpecialConditionRow* SpecialFilterTab::row(int id) const {
    // Ids run from 1, so 0, negative ids and ids past the tolerance row give null.
    if (id < 1 || id > static_cast<int>(rows_.size())) return nullptr;
    return rows_[static_cast<std::size_t>(id - 1)];
}

void SpecialFilterTab::runFilter(const std::function<SpecialRunOutcome()>& run) {
    // While the page is running, nothing is run and nothing is redrawn.
    if (page_.running()) return;
    const SpecialRunOutcome outcome = run();
    // The results are redrawn even on a refusal, before its message is shown.
    showResults();
    if (outcome.refused) showMessage(QString::fromStdString(outcome.message), this);
}

void SpecialFilterTab::connectFileButtons(QPushButton* save, QPushButton* load) {
    connect(save, &QPushButton::clicked, this, [this] {
        // The same dialog serves both buttons: the flag picks save or open, and a cancelled dialog
        // does nothing.
        if (auto path = chooseSpecialConditionFile(this, kind_, true)) saveConditionsTo(*path);
    });
    connect(load, &QPushButton::clicked, this, [this] {
        if (auto path = chooseSpecialConditionFile(this, kind_, false)) loadConditionsFrom(*path);
    });
}

void SpecialFilterTab::saveConditionsTo(const std::filesystem::path& path) {
    const Status saved = saveSpecialConditions(page_.specialConditions(), kind_, path, workspace().params);
    // A failed Status shows its error text; a successful save shows nothing.
    if (!saved) showMessage(QString::fromStdString(saved.error()), this);
}

void SpecialFilterTab::loadConditionsFrom(const std::filesystem::path& path) {
    const Result<ConditionLoad> load =
        loadSpecialConditions(page_.specialConditions(), kind_, path, workspace().params);
    // refresh runs whatever the load's outcome, so the controls match the conditions as the load
    // left them.
    refresh();
    // An empty message from loadMessage means there is nothing to report.
    const std::string message = ComboFilter::loadMessage(load);
    if (!message.empty()) showMessage(QString::fromStdString(message), this);
}

std::optional<std::filesystem::path> chooseSpecialConditionFile(QWidget* parent, SpecialFileKind kind,
                                                                bool save) {
    const QString label = fromUtf8(workspace().specialLabel());
    const QString extension = QString::fromUtf8(specialFileExtension(kind));
    const QString filter = label + QStringLiteral("过滤条件格式文件(*") + extension + QStringLiteral(")");
    const QString folder = programFile("save\\");
    const QString chosen =
        save ? platform().files->saveFileIn(
                   parent, QStringLiteral("保存") + label + QStringLiteral("过滤条件"), filter, folder)
             : platform().files->openFileIn(
                   parent, QStringLiteral("打开") + label + QStringLiteral("过滤条件存储文件"), filter,
                   folder);
    // An empty name from the dialog means it was cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

std::string specialNumbersText(const std::array<bool, kMaxSpecialNumber + 1>& flags, int first, int last) {
    std::string text;
    // first and last are clamped to 0..kMaxSpecialNumber so the index stays inside flags; with 3
    // and 12 flagged and a range of 1..16, the text is "03  12  ", trailing spaces included.
    for (int n = std::max(first, 0); n <= std::min(last, kMaxSpecialNumber); ++n)
        if (flags[static_cast<std::size_t>(n)]) text += twoDigitText(n) + "  ";
    return text;
}

std::optional<double> realFieldValue(const QString& text) {
    const QString trimmed = text.trimmed();
    // Surrounding blanks are trimmed first, so " 2.5 " gives 2.5 and "   " gives nothing.
    if (trimmed.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = trimmed.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

QString realFieldText(const std::optional<double>& value) {
    // No bound gives an empty field, the reverse of realFieldValue; QString::number writes at most
    // six significant digits.
    return value ? QString::number(*value) : QString();
}

}  // namespace qorvel
