#include "app/dialogs/filter/batch_filter_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

const char* const kAddTitle = " 加入过滤条件文件";
const char* const kConditionFileFilter = "过滤条件文件(*.zh)";
constexpr int kListMinimumWidth = 420;

}  // namespace

BatchFilterDialog::BatchFilterDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("f_groupfilter");
    setWindowTitle(QStringLiteral("批量过滤"));
    auto* layout = new QHBoxLayout(this);
    fileList_ = new QListWidget(this);
    fileList_->setObjectName("lb_files");
    fileList_->setMinimumWidth(kListMinimumWidth);
    layout->addWidget(fileList_, 1);
    auto* buttons = new QVBoxLayout();
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
    } buttonTable[] = {{&addFileButton_, "b_addcond", "添加条件"},
                       {&removeFileButton_, "b_deletecond", "删除条件"},
                       {&clearButton_, "b_clear", "清除"},
                       {&startButton_, "b_start", "开始过滤"},
                       {&returnButton_, "b_return", "返回"}};
    for (const auto& s : buttonTable) {
        *s.button = new QPushButton(QString::fromUtf8(s.caption), this);
        (*s.button)->setObjectName(s.name);
        buttons->addWidget(*s.button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(addFileButton_, &QPushButton::clicked, this, [this] { addFile(); });
    connect(removeFileButton_, &QPushButton::clicked, this, [this] { delete fileList_->currentItem(); });
    connect(clearButton_, &QPushButton::clicked, fileList_, &QListWidget::clear);
    connect(startButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(returnButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void BatchFilterDialog::addFile() {
    const QString chosen = platform().files->openFileIn(
        this, QString::fromUtf8(kAddTitle), QString::fromUtf8(kConditionFileFilter), programFile("save\\"));
    if (!chosen.isEmpty()) fileList_->addItem(chosen);
}

std::optional<std::vector<std::filesystem::path>> BatchFilterDialog::choose() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < fileList_->count(); ++i) files.emplace_back(fileList_->item(i)->text().toStdString());
    return files;
}

}  // namespace qorvel
