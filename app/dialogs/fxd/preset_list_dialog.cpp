/*
 * Lets the user edit a list of preset lines and writes the list back to its file. editPresetFile
 * reads the file and converts its lines to QStrings. It hands them to PresetListDialog::edit,
 * which loads them into lb_presets and runs the dialog modally; on "确定" it gets the list's lines
 * back and writes them to the same path. "添加" and "修改" both open the one shared PresetEntryDialog
 * and build a new line with presetLine from the two texts it returns; "修改" first splits the
 * selected line with splitPresetLine to fill that dialog. Edits live only in the list widget until
 * the caller writes them, so cancelling discards them.
 */
#include "app/dialogs/fxd/preset_list_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/fxd/combination/combination_presets.h"
#include "app/app_state.h"
#include "app/dialogs/fxd/preset_entry_dialog.h"
#include "ui/platform.h"

namespace qorvel {

namespace {

// Builds a push button owned by parent, so Qt deletes it with the dialog; the object name lets the
// button be found by name.
QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

PresetListDialog::PresetListDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_presetlist");
    setWindowTitle(QStringLiteral("常用指标组合设置"));
    lb_presets = new QListWidget(this);
    lb_presets->setObjectName("lb_presets");
    b_add = button(this, "b_add", "添加");
    b_modify = button(this, "b_modify", "修改");
    b_delete = button(this, "b_delete", "删除");
    b_ok = button(this, "b_ok", "确定");
    b_cancel = button(this, "b_cancel", "取消");
    // One entry dialog is created here and reused by every add and modify.
    entry = new PresetEntryDialog(this);

    auto* side = new QVBoxLayout;
    for (QPushButton* b : {b_add, b_modify, b_delete}) side->addWidget(b);
    side->addStretch(1);
    side->addWidget(b_ok);
    side->addWidget(b_cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lb_presets, 1);
    layout->addLayout(side);
    resize(560, 360);

    connect(b_add, &QPushButton::clicked, this, [this] { addPreset(); });
    connect(b_modify, &QPushButton::clicked, this, [this] { modifyPreset(); });
    connect(b_delete, &QPushButton::clicked, this, [this] { deletePreset(); });
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QStringList> PresetListDialog::edit(const QStringList& lines) {
    // The list is refilled on every call, so edits from an earlier cancelled run do not carry
    // over.
    lb_presets->clear();
    lb_presets->addItems(lines);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return this->lines();
}

QStringList PresetListDialog::lines() const {
    QStringList out;
    for (int i = 0; i < lb_presets->count(); ++i) out << lb_presets->item(i)->text();
    return out;
}

void PresetListDialog::addPreset() {
    const auto texts = entry->edit(QStringLiteral("添加常用指标组合"), {}, {});
    if (!texts) return;
    lb_presets->addItem(fromUtf8(presetLine(toUtf8(texts->first), toUtf8(texts->second))));
}

void PresetListDialog::modifyPreset() {
    QListWidgetItem* item = lb_presets->currentItem();
    // A list can keep a current item after its selection is cleared, so the item must be both
    // current and selected.
    if (!item || !item->isSelected()) {
        showMessage(QStringLiteral("请先选择你要修改的指标组合"), this);
        return;
    }
    const auto [name, codes] = splitPresetLine(toUtf8(item->text()));
    const auto texts = entry->edit(QStringLiteral("修改常用指标组合"), fromUtf8(name), fromUtf8(codes));
    if (!texts) return;
    item->setText(fromUtf8(presetLine(toUtf8(texts->first), toUtf8(texts->second))));
}

void PresetListDialog::deletePreset() {
    QListWidgetItem* item = lb_presets->currentItem();
    if (!item || !item->isSelected()) {
        showMessage(QStringLiteral("请先选择你要删除的指标组合"), this);
        return;
    }
    // takeItem only detaches the item from the list; the delete frees it.
    delete lb_presets->takeItem(lb_presets->row(item));
}

bool editPresetFile(const std::filesystem::path& path, QWidget* parent) {
    const Result<std::vector<std::string>> read = readPresetFile(path);
    if (!read) {
        showMessage(fromUtf8(read.error()), parent);
        return false;
    }
    QStringList lines;
    for (const std::string& line : *read) lines << fromUtf8(line);
    PresetListDialog dialog(parent);
    const auto edited = dialog.edit(lines);
    // A cancelled dialog leaves the file untouched and reports false.
    if (!edited) return false;
    std::vector<std::string> out;
    for (const QString& line : *edited) out.push_back(toUtf8(line));
    // The whole list is written back, including lines the user did not touch.
    const Status saved = writePresetFile(path, out);
    if (!saved) showMessage(fromUtf8(saved.error()), parent);
    return saved.ok();
}

}  // namespace qorvel
