// PatternValueDialog: "形态取值", the value choice of a classifying pattern — every value with its label
// as a check box (all unchecked), "容错", and "确定" (exports the custom-indicator condition to the filter
// page), "返回", "全不选", "全选", "反选" and "过滤助手" (the code's history on the dissection page, in a
// modal window).
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace qorvel {

class PatternValueDialog : public QDialog {
  public:
    explicit PatternValueDialog(QWidget* parent = nullptr);

    // Lists the values of `kind` for `indicators` indicators with the code they belong to, all unchecked.
    void prepare(const std::string& code, int kind, int indicators);
    // prepare, then modal; true when a condition was exported.
    bool choose(const std::string& code, int kind, int indicators);

    std::vector<int32_t> checkedValues() const;
    void setAll(bool checked);
    void invert();
    void showAssistant();
    // "确定": appends the condition to the filter page; closes when it was added.
    void exportCondition();

  private:
    QListWidget* valueList_ = nullptr;
    QCheckBox* toleranceCheck_ = nullptr;     // "容错"
    QPushButton* okButton_ = nullptr;         // "确定"
    QPushButton* backButton_ = nullptr;       // "返回"
    QPushButton* noneButton_ = nullptr;       // "全不选"
    QPushButton* allButton_ = nullptr;        // "全选"
    QPushButton* invertButton_ = nullptr;     // "反选"
    QPushButton* assistantButton_ = nullptr;  // "过滤助手"

    std::string code_;
};

}  // namespace qorvel
