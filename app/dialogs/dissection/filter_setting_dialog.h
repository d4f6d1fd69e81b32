// 过滤设置: the bounds and options of a condition exported from the signal chart. The export buttons check
// the bounds and work out the allowed values; the dialog stays open on a refused entry.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "core/analysis/dissection/dissection_export.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qorvel {

enum class ExportTarget { Main, Special };

class FilterSettingDialog : public QDialog {
  public:
    // Bounds preset to `shown`; `lastShown` is the last draw's shown value the "升"/"降" option compares
    // with.
    FilterSettingDialog(SeriesRange shown, int32_t lastShown, bool hasSpecial, QWidget* parent);

    ExportTarget target() const { return target_; }
    const std::vector<int32_t>& values() const { return values_; }
    bool tolerant() const;
    ExportOptions options() const;

  private:
    QLineEdit* minimumField_ = nullptr;
    QLineEdit* maximumField_ = nullptr;
    QCheckBox* parityCheck_ = nullptr;  // 奇偶
    QRadioButton* oddRadio_ = nullptr;
    QRadioButton* evenRadio_ = nullptr;
    QCheckBox* primeCheck_ = nullptr;  // 质合
    QRadioButton* primeRadio_ = nullptr;
    QRadioButton* compositeRadio_ = nullptr;
    QCheckBox* trendCheck_ = nullptr;  // 升降
    QRadioButton* upRadio_ = nullptr;
    QRadioButton* downRadio_ = nullptr;
    QCheckBox* toleranceCheck_ = nullptr;  // 是否容错
    QPushButton* mainExportButton_ = nullptr;
    QPushButton* specialExportButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    void tryExport(ExportTarget target);

    int32_t lastShown_;
    ExportTarget target_ = ExportTarget::Main;
    std::vector<int32_t> values_;
};

}  // namespace qorvel
