#include "app/dialogs/trend/preset_list_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include "app/app_state.h"
#include "app/dialogs/trend/preset_entry_dialog.h"
#include "core/analysis/trend/combination/combination_presets.h"
#include "ui/platform.h"

namespace qorvel {

PresetListDialog::PresetListDialog(QWidget* parent)
    : LineListDialog("f_presetlist", QStringLiteral("常用指标组合设置"), parent) {
    std::vector<QPushButton*> editing;
    QHBoxLayout* list =
        buildList("lb_presets", {{"b_add", "添加"}, {"b_modify", "修改"}, {"b_delete", "删除"}}, editing);
    addButton_ = editing[0];
    modifyButton_ = editing[1];
    deleteButton_ = editing[2];
    entryDialog_ = new PresetEntryDialog(this);
    setLayout(list);
    resize(560, 360);

    connect(addButton_, &QPushButton::clicked, this, [this] { addPreset(); });
    connect(modifyButton_, &QPushButton::clicked, this, [this] { modifyPreset(); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { deletePreset(); });
}

void PresetListDialog::addPreset() {
    const auto texts = entryDialog_->edit(QStringLiteral("添加常用指标组合"), {}, {});
    if (!texts) return;
    list_->addItem(fromUtf8(presetLine(toUtf8(texts->first), toUtf8(texts->second))));
}

void PresetListDialog::modifyPreset() {
    QListWidgetItem* item = selectedLine();
    if (!item) {
        showMessage(QStringLiteral("请先选择你要修改的指标组合"), this);
        return;
    }
    const auto [name, codes] = splitPresetLine(toUtf8(item->text()));
    const auto texts =
        entryDialog_->edit(QStringLiteral("修改常用指标组合"), fromUtf8(name), fromUtf8(codes));
    if (!texts) return;
    item->setText(fromUtf8(presetLine(toUtf8(texts->first), toUtf8(texts->second))));
}

void PresetListDialog::deletePreset() {
    QListWidgetItem* item = selectedLine();
    if (!item) {
        showMessage(QStringLiteral("请先选择你要删除的指标组合"), this);
        return;
    }
    delete list_->takeItem(list_->row(item));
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
    if (!edited) return false;
    std::vector<std::string> out;
    for (const QString& line : *edited) out.push_back(toUtf8(line));
    const Status saved = writePresetFile(path, out);
    if (!saved) showMessage(fromUtf8(saved.error()), parent);
    return saved.ok();
}

}  // namespace qorvel
