// PresetListDialog: the preset editor "常用指标组合设置" — a list of presets, each the name, eight blanks
// and the codes; "添加" and "修改" go through the entry dialog, "删除" removes the selected line.
#pragma once

#include <QDialog>
#include <QStringList>
#include <filesystem>
#include <optional>

class QListWidget;
class QPushButton;

namespace qorvel {

class PresetEntryDialog;

class PresetListDialog : public QDialog {
  public:
    explicit PresetListDialog(QWidget* parent = nullptr);

    // Opens modally over `lines`; the edited lines on "确定".
    std::optional<QStringList> edit(const QStringList& lines);

    void addPreset();
    void modifyPreset();
    void deletePreset();
    QStringList lines() const;

    QListWidget* lb_presets = nullptr;
    QPushButton* b_add = nullptr;     // "添加"
    QPushButton* b_modify = nullptr;  // "修改"
    QPushButton* b_delete = nullptr;  // "删除"
    QPushButton* b_ok = nullptr;
    QPushButton* b_cancel = nullptr;
    PresetEntryDialog* entry = nullptr;
};

// Edits a preset file in the dialog and rewrites it on "确定"; true when the file was rewritten. A file
// that cannot be read or written is reported and left as it is.
bool editPresetFile(const std::filesystem::path& path, QWidget* parent);

}  // namespace qorvel
