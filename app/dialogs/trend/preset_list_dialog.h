// PresetListDialog: the preset editor "常用指标组合设置" — a list of presets, each the name, eight blanks
// and the codes; "添加" and "修改" go through the entry dialog, "删除" removes the selected line.
#pragma once

#include <filesystem>

#include "app/dialogs/trend/line_list_dialog.h"

namespace qorvel {

class PresetEntryDialog;

class PresetListDialog : public LineListDialog {
  public:
    explicit PresetListDialog(QWidget* parent = nullptr);

    void addPreset();
    void modifyPreset();
    void deletePreset();

  private:
    QPushButton* addButton_ = nullptr;     // "添加"
    QPushButton* modifyButton_ = nullptr;  // "修改"
    QPushButton* deleteButton_ = nullptr;  // "删除"
    PresetEntryDialog* entryDialog_ = nullptr;
};

// Edits a preset file in the dialog and rewrites it on "确定"; true when the file was rewritten. A file
// that cannot be read or written is reported and left as it is.
bool editPresetFile(const std::filesystem::path& path, QWidget* parent);

}  // namespace qorvel
