#include "app/pages/filter/condition_row.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <algorithm>
#include <optional>

namespace qorvel {
namespace {
constexpr int kCaptionWidth = 150;
constexpr int kBoundFieldWidth = 60;
constexpr int kChooseButtonWidth = 28;
constexpr const char* kValueHint = "先选中左边的指标,再点击右边的三点按钮即可设置取值";

std::optional<int> boundOf(const QLineEdit* field) {
    const QString text = field->text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}
}  // namespace

ValueChooser addValueChooser(QWidget* row, QBoxLayout* layout, const QString& stem) {
    ValueChooser c;
    c.field = new QLineEdit(row);
    c.field->setObjectName("e_" + stem);
    c.field->setReadOnly(true);
    c.field->setPlaceholderText(QString::fromUtf8(kValueHint));
    layout->addWidget(c.field, 1);
    c.button = new QPushButton(QStringLiteral("..."), row);
    c.button->setObjectName("b_" + stem);
    c.button->setFixedWidth(kChooseButtonWidth);
    layout->addWidget(c.button);
    return c;
}

std::string conditionStem(const ConditionInfo& info) {
    if (info.id == kStandardDeviationId) return "bzc";
    if (info.id == kVariationCoefficientId) return "lsxs";
    std::string code = info.indicatorCode;
    if (code.rfind("z_", 0) == 0) code.erase(0, 2);
    return code;
}

ConditionRow::ConditionRow(const ConditionInfo& info, ConditionSet& conditions, QWidget* parent)
    : QWidget(parent), info_(info), conditions_(conditions) {
    const QString stem = QString::fromStdString(conditionStem(info));
    setObjectName("row_" + stem);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    enableBox_ = new QCheckBox(QString::fromUtf8(info.caption), this);
    enableBox_->setObjectName("cb_" + stem);
    enableBox_->setMinimumWidth(kCaptionWidth);
    layout->addWidget(enableBox_);
    if (info.isRange()) {
        fromField_ = new QLineEdit(this);
        fromField_->setObjectName("me_" + stem + "from");
        toField_ = new QLineEdit(this);
        toField_->setObjectName("me_" + stem + "to");
        for (QLineEdit* f : {fromField_, toField_}) {
            f->setValidator(new QIntValidator(f));
            f->setFixedWidth(kBoundFieldWidth);
            connect(f, &QLineEdit::textChanged, this, [this] { storeBounds(); });
        }
        layout->addWidget(fromField_);
        layout->addWidget(toField_);
        layout->addStretch();
    } else {
        const ValueChooser chooser = addValueChooser(this, layout, stem);
        valueField_ = chooser.field;
        chooseButton_ = chooser.button;
        connect(chooseButton_, &QPushButton::clicked, this, [this] {
            if (onChoose) onChoose(*this);
        });
    }
    tolerantBox_ = new QCheckBox(this);
    tolerantBox_->setObjectName("cb_" + stem + "rc");
    tolerantBox_->setToolTip(QStringLiteral("容错"));
    layout->addWidget(tolerantBox_);
    connect(enableBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (refreshing_) return;
        conditions_.setEnabled(info_.id, on);
        refresh();
    });
    connect(tolerantBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (refreshing_) return;
        if (auto* l = conditions_.list(info_.id)) l->tolerant = on;
        if (auto* r = conditions_.range(info_.id)) r->tolerant = on;
    });
    if (info.hidden) setVisible(false);
    refresh();
}

void ConditionRow::applyEnabled(bool on) {
    if (chooseButton_) chooseButton_->setEnabled(on);
    if (fromField_) fromField_->setEnabled(on);
    if (toField_) toField_->setEnabled(on);
    tolerantBox_->setEnabled(on);
}

void ConditionRow::refresh() {
    refreshing_ = true;
    bool on = false;
    bool tolerant = false;
    if (const auto* r = conditions_.range(info_.id)) {
        on = r->enabled;
        tolerant = r->tolerant;
        fromField_->setText(r->from ? QString::number(*r->from) : QString());
        toField_->setText(r->to ? QString::number(*r->to) : QString());
    } else if (const auto* l = conditions_.list(info_.id)) {
        on = l->enabled;
        tolerant = l->tolerant;
        valueField_->setText(QString::fromStdString(valuesFieldText(l->values)));
    }
    enableBox_->setChecked(on);
    tolerantBox_->setChecked(tolerant);
    applyEnabled(on);
    refreshing_ = false;
}

void ConditionRow::setValues(std::vector<int32_t> values) {
    auto* l = conditions_.list(info_.id);
    if (!l) return;
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    l->values = std::move(values);
    refresh();
}

void ConditionRow::storeBounds() {
    if (refreshing_) return;
    if (auto* r = conditions_.range(info_.id)) {
        r->from = boundOf(fromField_);
        r->to = boundOf(toField_);
    }
}

}  // namespace qorvel
