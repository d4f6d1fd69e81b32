// 遗漏分布图表: the omission table of the dissected series with one column per value seriesMin…seriesMax,
// built like the trend page's main-number omission table (ordering, zones, type filter, ball display,
// selection and statistics rows), with a chosen cell width and an optional line joining the drawn cells.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/pages/dissection/dissection_sub_page.h"
#include "core/analysis/trend/omission_cells.h"
#include "core/analysis/trend/omission_table.h"
#include "core/views/draw_surface.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace qorvel {

class IssueRangePicker;

class CellGrid;

class DissectionOmissionPage : public DissectionSubPage {
  public:
    DissectionOmissionPage(const DissectionState& state, QWidget* parent);

    QString pageName() const override { return QStringLiteral("遗漏分布图表"); }
    void opened() override;
    // Builds the table again over the chosen range; a range of values too wide for columns shows its
    // message instead.
    void refresh() override;

    // A press on cell (row, col) of the grid: a left click on the selection row toggles that value, a
    // right click elsewhere opens the popup.
    void cellPressed(int row, int col, Qt::MouseButton button, QPoint globalPos);

    const OmissionTable& table() const { return table_; }
    bool tooWide() const { return tooWide_; }
    int displayMode() const { return displayMode_; }
    const std::set<int>& selection() const { return selection_; }
    // The width of a value column, as the width combo chooses it or shared out of the client width.
    int cellWidth() const;

  private:
    QComboBox* fromIssueBox_ = nullptr;
    QComboBox* toIssueBox_ = nullptr;
    QPushButton* refreshButton_ = nullptr;  // 刷新
    QComboBox* typeFilterBox_ = nullptr;    // 按类型显示
    QComboBox* zonePartsBox_ = nullptr;     // 常规顺序分区
    QComboBox* orderingBox_ = nullptr;      // 按类型排序
    QComboBox* cellWidthBox_ = nullptr;     // cell width
    QCheckBox* lineCheck_ = nullptr;        // 显示折线图
    CellGrid* grid_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    // The value fields "最小值：" and "最大值：", shown when the series' own range is too wide for columns.
    QWidget* rangeFields_ = nullptr;
    QLineEdit* minimumField_ = nullptr;
    QLineEdit* maximumField_ = nullptr;

    IssueRangePicker* range_ = nullptr;
    QWidget* buildControls();
    QWidget* buildRangeFields();
    // The values the columns stand for, or the message saying why there are none.
    struct ColumnRange {
        SeriesRange range;
        const char* message = nullptr;
    };
    ColumnRange columnRange() const;
    void rebuild();
    void layOutColumns();
    void rezone();
    OmissionCellsView cellsView();
    void paintCell(DrawSurface& s, const Rect& cell, int row, int col);
    void paintLine(DrawSurface& s);

    OmissionTable table_;
    std::vector<std::vector<std::string>> statistics_;
    std::vector<int> zones_;
    std::vector<int> drawnColumns_;
    std::set<int> selection_;
    SeriesRange columns_;
    int displayMode_ = 0;
    bool tooWide_ = false;
};

}  // namespace qorvel
