// LineListDialog: the frame of the two list editors of 指标组合 (the mosaic list and the presets) — a list
// of lines with a column of buttons at its right: the editing buttons, a gap, "确定" and "取消". The dialog
// opens modally over the lines it edits and gives them back on "确定".
#pragma once

#include <QDialog>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace qorvel {

class LineListDialog : public QDialog {
  public:
    // Opens modally over `lines`; the edited lines on "确定".
    std::optional<QStringList> edit(const QStringList& lines);
    QStringList lines() const;

  protected:
    struct ButtonText {
        const char* name;
        const char* caption;
    };

    LineListDialog(const char* objectName, const QString& title, QWidget* parent);

    // Makes the list named `listName` and its button column (the editing buttons, in order, then "确定"
    // and "取消"); the editing buttons come back in the same order. The returned row holds the list and
    // the column, for the dialog's layout.
    QHBoxLayout* buildList(const char* listName, std::initializer_list<ButtonText> editing,
                           std::vector<QPushButton*>& made);
    // The line that is current and selected, or none.
    QListWidgetItem* selectedLine() const;
    // Called once the list holds the lines edit() was given, before the dialog shows.
    virtual void aboutToEdit() {}

    QListWidget* list_ = nullptr;

  private:
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace qorvel
