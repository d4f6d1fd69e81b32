// PresetEntryDialog: the entry dialog of the preset editor, captioned "添加常用指标组合" or
// "修改常用指标组合" — a preset's name and its codes separated by blanks.
#pragma once

#include <QDialog>
#include <optional>
#include <utility>

class QLineEdit;
class QPushButton;

namespace qorvel {

class PresetEntryDialog : public QDialog {
  public:
    explicit PresetEntryDialog(QWidget* parent = nullptr);

    // Opens modally with this caption and these texts; the name and the codes on "确定".
    std::optional<std::pair<QString, QString>> edit(const QString& caption, const QString& name,
                                                    const QString& codes);

  private:
    QLineEdit* nameField_ = nullptr;       // "指标组合命名："
    QLineEdit* codesField_ = nullptr;      // "指标组合代码设置(多个指标间请以空格隔开)："
    QPushButton* assistButton_ = nullptr;  // "辅助输入"
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    void appendAssistedCode();
};

}  // namespace qorvel
