// GraphicalEntryDialog: the graphical entry dialog ("添加开奖数据") — forty number buttons in four rows of
// ten, a row of result cells filled in ascending order per zone, and the issue editor. The picking rules live
// in GraphicalEntry; the dialog shows its state.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "core/draws/graphical_entry.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qorvel {

class GraphicalEntryDialog : public QDialog {
  public:
    explicit GraphicalEntryDialog(QWidget* parent = nullptr);
    ~GraphicalEntryDialog() override;

    // "重置" (also run when the dialog is shown): no number picked, every result cell empty, picks go to
    // the first cell. The result cells follow the current type's number counts.
    void reset();
    // A click on number button n (1..40).
    void clickNumber(int number);
    // "添加": checks the issue and the picks and adds the draw; closes with OK when it was stored.
    void addDraw();

    // Empties the issue editor, so that an entry started from the maintenance window begins without the
    // issue typed for the previous draw.
    void clearIssue();

    // The text of result cell i (1-based).
    QString cellText(int i) const;
    int cellCount() const { return static_cast<int>(resultCells_.size()); }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* numberButton(int number) const {
        return numberButtons_[static_cast<std::size_t>(number - 1)];
    }
    void showState();
    void layOutCells(int count);

    std::unique_ptr<GraphicalEntry> entry_;
    std::array<QPushButton*, kEntryButtons> numberButtons_{};
    std::vector<QLabel*> resultCells_;
    QWidget* cellPanel_ = nullptr;
    QLineEdit* issueField_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

inline GraphicalEntryDialog* graphicalEntryDialog = nullptr;

}  // namespace qorvel
