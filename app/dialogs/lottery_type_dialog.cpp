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
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace qorvel {
namespace {

constexpr const char* kLottoKind = "乐透型";
constexpr const char* kDigitKind = "数字型";
constexpr int kMaxCount = 7;
constexpr int kByteMax = 255;

QComboBox* numberCombo(QWidget* parent, const char* name, int from, int to) {
    QComboBox* combo = makeCombo(parent, name);
    combo->setEditable(true);
    for (int v = from; v <= to; ++v) combo->addItem(QString::number(v));
    return combo;
}

// The name as the type file keeps it: GBK, at most 50 bytes.
std::string storableName(const QString& name) {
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
        rb[n] = new QRadioButton(this);
        rb[n]->setObjectName(QStringLiteral("rb%1").arg(n));
        rb[n]->setVisible(n < kShownTypeRadios);
        radios->addButton(rb[n], n);
        radioColumn->addWidget(rb[n]);
    }
    radioColumn->addStretch();
    connect(radios, &QButtonGroup::idClicked, this, &LotteryTypeDialog::selectSlot);

    e_cpmm = new QLineEdit(this);
    e_cpmm->setObjectName("e_cpmm");
    combo_zh_from = numberCombo(this, "combo_zh_from", 0, kRangeListMax);
    combo_zh_to = numberCombo(this, "combo_zh_to", 0, kRangeListMax);
    combo_spec_from = numberCombo(this, "combo_spec_from", 0, kRangeListMax);
    combo_spec_to = numberCombo(this, "combo_spec_to", 0, kRangeListMax);
    combo_zhgs = numberCombo(this, "combo_zhgs", 1, kMaxCount);
    combo_fhgs = numberCombo(this, "combo_fhgs", 0, kMaxCount);
    cb_hasspec = new QCheckBox(QStringLiteral("有特别号"), this);
    cb_hasspec->setObjectName("cb_hasspec");
    connect(cb_hasspec, &QCheckBox::toggled, this, &LotteryTypeDialog::enableSpecialEditors);
    combo_ltorsz = new QComboBox(this);
    combo_ltorsz->setObjectName("combo_ltorsz");
    combo_ltorsz->addItems({QString::fromUtf8(kLottoKind), QString::fromUtf8(kDigitKind)});
    cb_run = new QCheckBox(QStringLiteral("启动时选中"), this);
    cb_run->setObjectName("cb_run");
    Button1 = new QPushButton(QStringLiteral("确定修改"), this);
    Button1->setObjectName("Button1");
    connect(Button1, &QPushButton::clicked, this, &LotteryTypeDialog::applyEditors);
    b_ok = new QPushButton(QStringLiteral("确定"), this);
    b_ok->setObjectName("b_ok");
    b_ok->setDefault(true);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    Button3 = new QPushButton(QStringLiteral("取消"), this);
    Button3->setObjectName("Button3");
    connect(Button3, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // These editors only carry the slot's stored values through an apply.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{combo_zhgs, combo_fhgs, combo_spec_from, combo_spec_to, cb_hasspec,
                                         combo_ltorsz, cb_run, Button3})
        hidden->setVisible(false);

    auto* settings = new QGroupBox(QStringLiteral("当前选中的彩种设置"), this);
    auto* grid = new QGridLayout(settings);
    grid->addWidget(new QLabel(QStringLiteral("彩种命名:"), settings), 0, 0);
    grid->addWidget(e_cpmm, 0, 1, 1, 3);
    l_zhgs = new QLabel(settings);
    l_zhgs->setObjectName("l_zhgs");
    grid->addWidget(l_zhgs, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("彩种范围设置:（支持49以下的取值）"), settings), 2, 0, 1, 4);
    grid->addWidget(combo_zh_from, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("<=主号取值范围<="), settings), 3, 1);
    grid->addWidget(combo_zh_to, 3, 2);
    grid->addWidget(Button1, 4, 2, 1, 2);
    grid->setRowStretch(5, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(radioColumn);
    body->addWidget(settings, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(Button3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
}

void LotteryTypeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const Workspace& ws = workspace();
    for (int n = 0; n < kTypeSlots; ++n) rb[n]->setText(fromUtf8(ws.types.slots[n].name));
    const int current = ws.currentSlot;
    rb[current]->setChecked(true);
    selectSlot(current);
}

void LotteryTypeDialog::reject() {
    done(QDialog::Accepted);
}

void LotteryTypeDialog::selectSlot(int n) {
    Workspace& ws = workspace();
    const LotteryType& slot = ws.types.slots[n];
    e_cpmm->setText(fromUtf8(slot.name));
    combo_zhgs->setEditText(QString::number(slot.mainCount));
    l_zhgs->setText(QStringLiteral("开奖主号个数：%1个").arg(slot.mainCount));
    combo_fhgs->setEditText(QString::number(slot.specialCount));
    combo_zh_from->setEditText(QString::number(slot.mainFrom));
    combo_zh_to->setEditText(QString::number(slot.mainTo));
    combo_spec_from->setEditText(QString::number(slot.specialFrom));
    combo_spec_to->setEditText(QString::number(slot.specialTo));
    cb_hasspec->setChecked(slot.hasSpecial != 0);
    combo_ltorsz->setCurrentText(QString::fromUtf8(slot.typeKind == 1 ? kLottoKind : kDigitKind));
    enableSpecialEditors();
    ws.currentSlot = n;
}

void LotteryTypeDialog::enableSpecialEditors() {
    const bool on = cb_hasspec->isChecked();
    for (QWidget* editor : {combo_fhgs, combo_spec_from, combo_spec_to}) editor->setEnabled(on);
}

void LotteryTypeDialog::applyEditors() {
    // Every numeric editor must hold a whole number a byte can keep; the first that does not stops the
    // apply before anything changes.
    QComboBox* const numeric[] = {combo_zhgs,  combo_fhgs,      combo_zh_from,
                                  combo_zh_to, combo_spec_from, combo_spec_to};
    std::array<uint8_t, std::size(numeric)> values{};
    for (std::size_t i = 0; i < std::size(numeric); ++i) {
        const QString text = numeric[i]->currentText();
        const auto value = parseWholeNumber(toUtf8(text));
        if (!value || *value < 0 || *value > kByteMax) {
            showMessage(invalidNumberMessage(text), this);
            return;
        }
        values[i] = static_cast<uint8_t>(*value);
    }
    Workspace& ws = workspace();
    LotteryType& slot = ws.types.slots[ws.currentSlot];
    slot.mainCount = values[0];
    slot.specialCount = values[1];
    slot.name = storableName(e_cpmm->text());
    slot.hasSpecial = cb_hasspec->isChecked() ? 1 : 0;
    if (slot.hasSpecial == 0) slot.specialCount = 0;
    slot.mainFrom = values[2];
    slot.mainTo = values[3];
    slot.specialFrom = values[4];
    slot.specialTo = values[5];
    slot.typeKind = combo_ltorsz->currentText() == QString::fromUtf8(kLottoKind) ? 1 : 0;
    rb[ws.currentSlot]->setText(fromUtf8(slot.name));
    if (cb_run->isChecked()) ws.types.startType = static_cast<uint8_t>(ws.currentSlot);
    if (Status saved = saveLotteryTypes(ws.file("database\\cps.typ"), ws.types); !saved)
        showMessage(fromUtf8(saved.error()), this);
}

}  // namespace qorvel
