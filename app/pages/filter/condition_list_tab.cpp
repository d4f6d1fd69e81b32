#include "app/pages/filter/condition_list_tab.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/platform.h"

namespace qorvel {
namespace {
constexpr int kButtonWidth = 90;
}  // namespace

ConditionListTab::ConditionListTab(const Controls& controls, QWidget* parent) : QWidget(parent), controls_(controls) {
    setObjectName(controls.tab);
    // The list and its buttons scroll when the filter page leaves the conditions little height.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* layout = new QHBoxLayout(content);
    auto* left = new QVBoxLayout();
    switchBox = new QCheckBox(QString::fromUtf8(controls.switchCaption), this);
    switchBox->setObjectName(controls.switchName);
    left->addWidget(switchBox);
    fieldsArea = new QVBoxLayout();
    left->addLayout(fieldsArea);
    list = new QListWidget(this);
    list->setObjectName(controls.list);
    left->addWidget(list, 1);
    layout->addLayout(left, 1);

    buttonColumn = new QVBoxLayout();
    addButton = new QPushButton(QString::fromUtf8(controls.addCaption), this);
    addButton->setObjectName(controls.add);
    addButton->setToolTip(QString::fromUtf8(controls.hint));
    modifyButton = new QPushButton(QStringLiteral("修改"), this);
    modifyButton->setObjectName(controls.modify);
    deleteButton = new QPushButton(QStringLiteral("删除"), this);
    deleteButton->setObjectName(controls.remove);
    for (QPushButton* b : {addButton, modifyButton, deleteButton}) {
        b->setMinimumWidth(kButtonWidth);
        buttonColumn->addWidget(b);
    }
    buttonColumn->addStretch();
    layout->addLayout(buttonColumn);

    connect(switchBox, &QCheckBox::toggled, this, [this](bool on) { setSwitchOn(on); });
    connect(addButton, &QPushButton::clicked, this, [this] { addCondition(); });
    connect(modifyButton, &QPushButton::clicked, this, [this] {
        const int row = selectedRow();
        if (row < 0)
            showMessage(QString::fromUtf8(controls_.noModifySelection), this);
        else
            modifyCondition(row);
    });
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        const int row = selectedRow();
        if (row < 0) {
            showMessage(QString::fromUtf8(controls_.noDeleteSelection), this);
            return;
        }
        removeCondition(row);
        delete list->takeItem(row);
    });
}

void ConditionListTab::refresh() {
    switchBox->setChecked(switchOn());
    list->clear();
    for (int i = 0; i < conditionCount(); ++i) list->addItem(QString::fromStdString(loadedLine(i)));
}

int ConditionListTab::selectedRow() const {
    const int row = list->currentRow();
    if (row < 0 || row >= conditionCount() || !list->item(row)->isSelected()) return -1;
    return row;
}

void ConditionListTab::appendLine(const std::string& line) {
    list->addItem(QString::fromStdString(line));
}

void ConditionListTab::replaceLine(int index, const std::string& line) {
    if (QListWidgetItem* item = list->item(index)) item->setText(QString::fromStdString(line));
}

void ConditionListTab::switchListOn() {
    switchBox->setChecked(true);
}

void ConditionListTab::clickSwitchOn() {
    if (!switchBox->isChecked()) switchBox->click();
}

void ConditionListTab::tickSwitch() {
    switchBox->setChecked(true);
    setSwitchOn(true);
}

}  // namespace qorvel
