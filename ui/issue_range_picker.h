// IssueRangePicker: the pair of issue combos ("from" and "to") that chooses a range of draws, with the
// page's preset rule: "from" on the row the rule names for the number of issues, "to" on the last issue.
// The combos are two controls of their own, so each page lays them out between its own labels.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QWidget;

namespace qorvel {

class DrawStore;

class IssueRangePicker : public QObject {
  public:
    // The 1-based row "from" is preset to when `count` issues are listed (count ≥ 1).
    using FromRow = std::function<int(int count)>;

    IssueRangePicker(QWidget* parent, const QString& fromName, const QString& toName, FromRow fromRow);

    QComboBox* from() const { return from_; }
    QComboBox* to() const { return to_; }

    // Lists `issues` in both combos, oldest first, and presets the range; the combos send no signals
    // meanwhile.
    void fill(const QStringList& issues);
    // As fill, but a chosen issue that is still listed stays chosen, and an end on the last issue moves
    // on to the new last one.
    void refill(const QStringList& issues);

    // The 1-based rows of the chosen issues (1 when nothing is listed).
    int fromRow() const;
    int toRow() const;

  private:
    void list(const QStringList& issues);

    QComboBox* from_;
    QComboBox* to_;
    FromRow fromRow_;
};

// The issue of every row of the store, oldest first.
QStringList issueTexts(const DrawStore& store);
QStringList issueTexts(const std::vector<int32_t>& issues);

}  // namespace qorvel
