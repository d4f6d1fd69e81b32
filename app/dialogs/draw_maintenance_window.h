// DrawMaintenanceWindow: the data maintenance window — the list of every draw of the current type, keyboard
// and graphical entry of one draw, modify, delete and clear, import, export and the online update. The window
// only presents; the rules and messages come from the draw entry and import/export code.
#pragma once

#include <QDialog>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qorvel {

class CellTableModel;

class DrawMaintenanceWindow : public QDialog {
  public:
    explicit DrawMaintenanceWindow(QWidget* parent = nullptr);

    // Masks and labels of the editors for the current type, and the grid (run when the window shows).
    void prepare();
    // Lists every draw again, chooses column 1 of the last row and focuses the grid.
    void refreshGrid();
    // The draw row (1-based) of the grid's current cell; 0 when no draw is chosen.
    int selectedDrawRow() const;

    void addFromEditors();          // "添加"
    void modifySelected();          // "修改"
    void deleteSelected();          // "删除"
    void clearAll();                // "清空"
    void addGraphically();          // "图形化添加"
    void importFile(bool replace);  // "追加导入", "覆盖导入"
    void exportFile();              // "导出"
    void updateOnline();            // "在线更新"

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildButtons();
    QGroupBox* buildEntryGroup();
    void showOutcome(const std::string& message);
    void clearEditors();

    CellTableModel* model_ = nullptr;
    QTableView* drawGrid_ = nullptr;
    QPushButton* modifyButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* appendImportButton_ = nullptr;
    QPushButton* replaceImportButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* onlineUpdateButton_ = nullptr;
    QGroupBox* entryGroup_ = nullptr;  // "数据添加"
    QLineEdit* issueField_ = nullptr;
    QLabel* mainNumbersLabel_ = nullptr;
    QLineEdit* mainNumbersField_ = nullptr;
    QLabel* specialNumbersLabel_ = nullptr;
    QLineEdit* specialNumbersField_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* graphicalAddButton_ = nullptr;
};

inline DrawMaintenanceWindow* drawMaintenanceWindow = nullptr;

}  // namespace qorvel
