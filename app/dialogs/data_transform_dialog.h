// DataTransformDialog: the data transformation dialog ("数据变换"), shown modally from the menu. It switches
// the history in memory between the draw file's numbers and transformations 1 to 4, shows the history as a
// zone-coloured number table with ball pictures, and fills the forecast row from its selection row.
#pragma once

#include <QDialog>

#include "core/draws/data_transform.h"
#include "core/draws/forecast_row.h"

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qorvel {

class DataTransformGridModel;

class DataTransformDialog : public QDialog {
  public:
    explicit DataTransformDialog(QWidget* parent = nullptr);

    // Applies transformation k (0 = the draw file's numbers): the caption and "数据更新" of the main
    // window follow, the selection is carried over and the grid is rebuilt. A failed reload is reported.
    void applyTransformation(int k);
    // Rebuilds the grid from the history; the history's cursor is left where it was.
    void refreshGrid();

    // The transformation state of the run; the results page maps tickets back through it.
    const DataTransform& transform() const { return transform_; }
    const SelectionFlags& selection() const { return selection_; }
    // The grid row of the selection area ("选号区"), the last one.
    int selectionRow() const;
    // The grid column of a main number.
    int numberColumn(int number) const;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void placeOverPageArea();
    void clearSelection();
    void selectionToForecast();
    void clearForecast();

    DataTransformGridModel* model_ = nullptr;
    DataTransform transform_;
    SelectionFlags selection_{};
    QTableView* transformGrid_ = nullptr;
    QComboBox* transformationBox_ = nullptr;
    QComboBox* zoneCountBox_ = nullptr;
    QPushButton* returnButton_ = nullptr;
    QCheckBox* showOriginalCheck_ = nullptr;        // "显示原始号码", hidden
    QRadioButton* mainNumbersRadio_ = nullptr;      // "主号", hidden and selected
    QRadioButton* mainAndSpecialRadio_ = nullptr;   // "红号和蓝号", hidden
    QMenu* selectionRowMenu_ = nullptr;             // popup of the selection row
    QAction* clearSelectionAction_ = nullptr;       // "清除选号区"
    QAction* selectionToForecastAction_ = nullptr;  // "将选号导入到预测区"
    QAction* clearForecastAction_ = nullptr;        // "清除预测区"
};

inline DataTransformDialog* dataTransformDialog = nullptr;

}  // namespace qorvel
