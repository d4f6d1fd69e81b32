// 田野走势图: each draw of the window placed in the row of the chosen style that lists its value. The styles
// live in one file per row count G; "修改田野图" edits the chosen style and rewrites that file.
#pragma once

#include "app/pages/dissection/chart_page.h"
#include "core/analysis/dissection/dissection_field.h"

class QLabel;
class QPushButton;

namespace qorvel {

class DissectionFieldPage : public DissectionChartPage {
  public:
    DissectionFieldPage(const DissectionState& state, QWidget* parent);

    const FieldStyles& styles() const { return styles_; }
    int style() const;  // 0-based

    // Reads the style file on the first showing, so a dissection that never shows the field chart writes
    // nothing.
    void refresh() override;

  protected:
    void draw(DrawSurface& surface, int width, int height) override;

  private:
    QComboBox* styleBox_ = nullptr;     // 田野走势图一 … 十
    QComboBox* rowCountBox_ = nullptr;  // 总行数 G
    QPushButton* modifyButton_ = nullptr;
    QLabel* messageLabel_ = nullptr;  // says so when no row of the style holds a value of the series

    bool loadStyles();
    void modifyStyle();
    // Redraws the chart and tells whether the chosen style's rows match the series at all.
    void styleChanged();

    FieldStyles styles_;
    bool loaded_ = false;
    // False while the page shows the default styles because the file could not be read or created; a
    // change is then not saved, so the file the user has stays as it is.
    bool fromFile_ = false;
};

}  // namespace qorvel
