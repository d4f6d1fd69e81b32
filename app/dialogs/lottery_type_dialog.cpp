/*
 * Edits the stored lottery types one slot at a time. showEvent labels each radio with its slot's
 * name and selects the workspace's current slot. Clicking a radio runs selectSlot, which loads the
 * slot into the editors and at once makes it the workspace's current slot. "确定修改" runs
 * applyEditors, which parses every number, builds a copy of the slot and checks it with
 * checkTypeParams. Only when that check passes does it store the copy and save all slots to the
 * type file. Several editors stay hidden and only carry the slot's stored values through an apply.
 */
#include "app/dialogs/lottery_type_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "core/text/gbk.h"
#include "core/text/number_text.h"
#include "core/types/type_check.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr const char* kLottoKind = "乐透型";
constexpr const char* kDigitKind = "数字型";
constexpr int kMaxCount = 7;
// Slot fields are kept in uint8_t, so every numeric editor's value must fit in 0..255.
constexpr int kByteMax = 255;

// The combos are editable, so any text can be typed; applyEditors parses the text instead of using
// the list index.
QComboBox* numberCombo(QWidget* parent, const char* name, int from, int to) {
    QComboBox* combo = makeCombo(parent, name);
    combo->setEditable(true);
    for (int v = from; v <= to; ++v) combo->addItem(QString::number(v));
    return combo;
}

// The name as the type file keeps it: GBK, at most 50 bytes.
std::string storableName(const QString& name) {
    // The bytes are truncated while in GBK, so the limit counts the bytes the type file stores;
    // the result goes back to UTF-8 for the in-memory slot.
    return gbkToUtf8(truncateGbk(utf8ToGbk(toUtf8(name)), kTypeTextBytes));
}

}  // namespace

LotteryTypeDialog::LotteryTypeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_cpstyle");
    setWindowTitle(QStringLiteral("彩种"));
    buildControls();
}

void LotteryTypeDialog::buildControls() {
    auto* radios = new QButtonGroup(this);
    auto* radioColumn = new QVBoxLayout;
    for (int n = 0; n < kTypeSlots; ++n) {
        typeRadios_[n] = new QRadioButton(this);
        typeRadios_[n]->setObjectName(QStringLiteral("rb%1").arg(n));
        // A radio is made for every slot, but only the first kShownTypeRadios are visible; hidden
        // ones still get their names in showEvent.
        typeRadios_[n]->setVisible(n < kShownTypeRadios);
        radios->addButton(typeRadios_[n], n);
        radioColumn->addWidget(typeRadios_[n]);
    }
    radioColumn->addStretch();
    // The button id given to addButton is the slot index, so idClicked passes selectSlot the slot
    // to load.
    connect(radios, &QButtonGroup::idClicked, this, &LotteryTypeDialog::selectSlot);

    typeNameField_ = new QLineEdit(this);
    typeNameField_->setObjectName("e_cpmm");
    mainFromBox_ = numberCombo(this, "combo_zh_from", 0, kRangeListMax);
    mainToBox_ = numberCombo(this, "combo_zh_to", 0, kRangeListMax);
    specialFromBox_ = numberCombo(this, "combo_spec_from", 0, kRangeListMax);
    specialToBox_ = numberCombo(this, "combo_spec_to", 0, kRangeListMax);
    mainCountBox_ = numberCombo(this, "combo_zhgs", 1, kMaxCount);
    specialCountBox_ = numberCombo(this, "combo_fhgs", 0, kMaxCount);
    hasSpecialCheck_ = new QCheckBox(QStringLiteral("有特别号"), this);
    hasSpecialCheck_->setObjectName("cb_hasspec");
    connect(hasSpecialCheck_, &QCheckBox::toggled, this, &LotteryTypeDialog::enableSpecialEditors);
    typeKindBox_ = new QComboBox(this);
    typeKindBox_->setObjectName("combo_ltorsz");
    typeKindBox_->addItems({QString::fromUtf8(kLottoKind), QString::fromUtf8(kDigitKind)});
    selectAtStartCheck_ = new QCheckBox(QStringLiteral("启动时选中"), this);
    selectAtStartCheck_->setObjectName("cb_run");
    applyChangesButton_ = new QPushButton(QStringLiteral("确定修改"), this);
    applyChangesButton_->setObjectName("Button1");
    connect(applyChangesButton_, &QPushButton::clicked, this, &LotteryTypeDialog::applyEditors);
    okButton_ = new QPushButton(QStringLiteral("确定"), this);
    okButton_->setObjectName("b_ok");
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    cancelButton_ = new QPushButton(QStringLiteral("取消"), this);
    cancelButton_->setObjectName("Button3");
    // Cancel calls done directly because reject is overridden to accept.
    connect(cancelButton_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // These editors only carry the slot's stored values through an apply.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{mainCountBox_, specialCountBox_, specialFromBox_, specialToBox_,
                                         hasSpecialCheck_, typeKindBox_, selectAtStartCheck_, cancelButton_})
        hidden->setVisible(false);

    auto* settings = new QGroupBox(QStringLiteral("当前选中的彩种设置"), this);
    auto* grid = new QGridLayout(settings);
    grid->addWidget(new QLabel(QStringLiteral("彩种命名:"), settings), 0, 0);
    grid->addWidget(typeNameField_, 0, 1, 1, 3);
    mainCountLabel_ = new QLabel(settings);
    mainCountLabel_->setObjectName("l_zhgs");
    grid->addWidget(mainCountLabel_, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("彩种范围设置:（支持49以下的取值）"), settings), 2, 0, 1, 4);
    grid->addWidget(mainFromBox_, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("<=主号取值范围<="), settings), 3, 1);
    grid->addWidget(mainToBox_, 3, 2);
    grid->addWidget(applyChangesButton_, 4, 2, 1, 2);
    grid->setRowStretch(5, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(radioColumn);
    body->addWidget(settings, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
}

void LotteryTypeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const Workspace& ws = workspace();
    // Radio texts are refreshed on every show, so names saved since the last show appear.
    for (int n = 0; n < kTypeSlots; ++n) typeRadios_[n]->setText(fromUtf8(ws.types.slots[n].name));
    const int current = ws.currentSlot;
    // setChecked does not emit a click, so the slot is loaded explicitly below.
    typeRadios_[current]->setChecked(true);
    selectSlot(current);
}

void LotteryTypeDialog::reject() {
    // The title bar and Escape both go through reject; done(Accepted) makes exec report OK, so the
    // caller takes the selected slot.
    done(QDialog::Accepted);
}

void LotteryTypeDialog::selectSlot(int n) {
    Workspace& ws = workspace();
    const LotteryType& slot = ws.types.slots[n];
    typeNameField_->setText(fromUtf8(slot.name));
    mainCountBox_->setEditText(QString::number(slot.mainCount));
    mainCountLabel_->setText(QStringLiteral("开奖主号个数：%1个").arg(slot.mainCount));
    specialCountBox_->setEditText(QString::number(slot.specialCount));
    mainFromBox_->setEditText(QString::number(slot.mainFrom));
    mainToBox_->setEditText(QString::number(slot.mainTo));
    specialFromBox_->setEditText(QString::number(slot.specialFrom));
    specialToBox_->setEditText(QString::number(slot.specialTo));
    hasSpecialCheck_->setChecked(slot.hasSpecial != 0);
    // A typeKind of 1 shows the lotto kind; any other value shows the digit kind.
    typeKindBox_->setCurrentText(QString::fromUtf8(slot.typeKind == 1 ? kLottoKind : kDigitKind));
    enableSpecialEditors();
    // The workspace's current slot changes as soon as a radio is clicked, not only when the dialog
    // closes.
    ws.currentSlot = n;
}

void LotteryTypeDialog::enableSpecialEditors() {
    const bool on = hasSpecialCheck_->isChecked();
    for (QWidget* editor : {specialCountBox_, specialFromBox_, specialToBox_}) editor->setEnabled(on);
}

void LotteryTypeDialog::applyEditors() {
    // Every numeric editor must hold a whole number a byte can keep; the first that does not stops the
    // apply before anything changes.
    QComboBox* const numeric[] = {mainCountBox_, specialCountBox_, mainFromBox_,
                                  mainToBox_,    specialFromBox_,  specialToBox_};
    // values follows the order of numeric: 0 main count, 1 special count, 2 main from, 3 main to,
    // 4 special from, 5 special to.
    std::array<uint8_t, std::size(numeric)> values{};
    for (std::size_t i = 0; i < std::size(numeric); ++i) {
        const QString text = numeric[i]->currentText();
        const auto value = parseWholeNumber(toUtf8(text));
        // Text such as "300", "-1" or "abc" is reported and stops the apply.
        if (!value || *value < 0 || *value > kByteMax) {
            showMessage(invalidNumberMessage(text), this);
            return;
        }
        values[i] = static_cast<uint8_t>(*value);
    }
    Workspace& ws = workspace();
    // The edits go into a copy, so a failed check leaves the stored slot unchanged.
    LotteryType slot = ws.types.slots[ws.currentSlot];
    slot.mainCount = values[0];
    slot.specialCount = values[1];
    slot.name = storableName(typeNameField_->text());
    slot.hasSpecial = hasSpecialCheck_->isChecked() ? 1 : 0;
    // With the special check off, the special count is stored as 0 whatever its box holds.
    if (slot.hasSpecial == 0) slot.specialCount = 0;
    slot.mainFrom = values[2];
    slot.mainTo = values[3];
    slot.specialFrom = values[4];
    slot.specialTo = values[5];
    slot.typeKind = typeKindBox_->currentText() == QString::fromUtf8(kLottoKind) ? 1 : 0;
    // A game the program cannot work with never reaches the type file.
    if (Status supported = checkTypeParams(typeParamsFrom(slot, true)); !supported) {
        showMessage(fromUtf8(supported.error()), this);
        return;
    }
    ws.types.slots[ws.currentSlot] = slot;
    typeRadios_[ws.currentSlot]->setText(fromUtf8(slot.name));
    // With the start check off, the stored start type is left as it was.
    if (selectAtStartCheck_->isChecked()) ws.types.startType = static_cast<uint8_t>(ws.currentSlot);
    // A failed save is only reported; the in-memory slot and radio text have already changed.
    if (Status saved = saveLotteryTypes(ws.file("database\\cps.typ"), ws.types); !saved)
        showMessage(fromUtf8(saved.error()), this);
}

}  // namespace qorvel
