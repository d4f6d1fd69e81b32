// BatchFilterDialog: the batch-filter dialog "批量过滤" — a list of condition files to run one after another.
#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>
#include <vector>

class QListWidget;
class QPushButton;

namespace qorvel {

class BatchFilterDialog : public QDialog {
  public:
    explicit BatchFilterDialog(QWidget* parent = nullptr);

    // Shows the dialog with the list kept from the last use; the listed files on "开始过滤", nothing on
    // "返回".
    std::optional<std::vector<std::filesystem::path>> choose();

  private:
    void addFile();

    QListWidget* fileList_ = nullptr;
    QPushButton* addFileButton_ = nullptr;     // 添加条件
    QPushButton* removeFileButton_ = nullptr;  // 删除条件
    QPushButton* clearButton_ = nullptr;       // 清除
    QPushButton* startButton_ = nullptr;       // 开始过滤
    QPushButton* returnButton_ = nullptr;      // 返回
};

inline BatchFilterDialog* batchFilterDialog = nullptr;

}  // namespace qorvel
