// ExtensionView: the sub-page 扩展系列一 — a related-value code built from the radio and the combos
// beside it, its value at every draw over its amplitude. "指标剖析" dissects "getzb(" code ")" through the
// indicator management page; "转至过滤设置" puts that formula into the filter page's formula field.
#pragma once

#include "app/pages/trend/image/image_view.h"
#include "core/analysis/trend/image_series.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace qorvel {

class ExtensionView : public ImageView {
  public:
    explicit ExtensionView(QWidget* parent = nullptr);

    // The code the controls choose.
    ExtensionChoice choice() const;
    const ValueSeries& series() const { return series_; }
    // "指标剖析" and "转至过滤设置"; false when the page to hand over to is missing.
    bool dissect();
    bool toFilter();

  protected:
    int seriesLength() const override;
    void rebuild() override;
    void render(DrawSurface& surface, int width, int height) override;

  private:
    QRadioButton* omissionRadio_ = nullptr;  // "遗漏值相关："
    QComboBox* omissionSelectBox_ = nullptr;
    QComboBox* omissionFromBox_ = nullptr;
    QComboBox* omissionToBox_ = nullptr;
    QRadioButton* zoneRadio_ = nullptr;  // "分区相关："
    QComboBox* zoneSelectBox_ = nullptr;
    QComboBox* zoneCountBox_ = nullptr;
    QComboBox* zoneBox_ = nullptr;
    QRadioButton* remainderRadio_ = nullptr;  // "余数相关："
    QComboBox* remainderSelectBox_ = nullptr;
    QComboBox* divisorBox_ = nullptr;
    QComboBox* remainderBox_ = nullptr;
    QRadioButton* differenceRadio_ = nullptr;  // "差值相关："
    QComboBox* differenceBox_ = nullptr;
    QRadioButton* sumRadio_ = nullptr;  // "和值相关："
    QComboBox* sumBox_ = nullptr;
    QRadioButton* previousDifferenceRadio_ = nullptr;  // "与上期差值相关："
    QComboBox* previousDifferenceBox_ = nullptr;
    QRadioButton* previousSumRadio_ = nullptr;  // "与上期和值相关："
    QComboBox* previousSumBox_ = nullptr;
    QRadioButton* countRadio_ = nullptr;       // "次数相关：", disabled
    QRadioButton* similarityRadio_ = nullptr;  // "类似性相关：", disabled
    QRadioButton* skipDrawRadio_ = nullptr;    // "隔期出号相关：", disabled
    QPushButton* dissectButton_ = nullptr;     // "指标剖析"
    QPushButton* toFilterButton_ = nullptr;    // "转至过滤设置"

    void buildControls();
    void listValues();
    void listParts(QComboBox* parts, int count, int first);

    ValueSeries series_;
    std::string code_;
    int listedFor_ = -1;  // the largest main number the value combos were listed for
};

}  // namespace qorvel
