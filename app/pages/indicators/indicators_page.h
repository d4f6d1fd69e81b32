// IndicatorsPage: the indicator management page, docked into the tab "指标管理" — choose a menu indicator, a
// saved custom indicator or a typed formula, compute it for every draw into the value column and hand the
// series to the dissection page. It also keeps the saved custom indicators ("save\selfzb.txt").
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/page.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qorvel {

class IndicatorsPage : public QWidget, public Page {
  public:
    explicit IndicatorsPage(QWidget* parent = nullptr);

    // Fills the page with an existing indicator (code, display name, value range) and dissects it; the
    // shell's "蓝号分析" entry uses it. False when a message stopped it.
    bool dissectExistingIndicator(const QString& code, const QString& name, int from, int to);
    // Fills the page with a catalogue code (existing) or a formula under a display name, with an empty value
    // range, and dissects it as "开始剖析" would.
    bool dissect(const QString& expression, const QString& name, bool existing);

  private:
    // "开始剖析": computes the chosen expression for every draw and hands the series over. False when a
    // message stopped it.
    bool startDissection();
    // A click or double click in a menu list or in savedIndicatorsList_.
    void pickListItem(QListWidget* list);
    void addIndicator();
    void deleteIndicator();
    void modifyIndicator();

    QRadioButton* existingIndicatorRadio_ = nullptr;
    QLineEdit* existingIndicatorField_ = nullptr;
    QTabWidget* menuTabs_ = nullptr;
    QListWidget* savedIndicatorsList_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* modifyButton_ = nullptr;
    QRadioButton* formulaRadio_ = nullptr;
    QLineEdit* formulaField_ = nullptr;
    QPushButton* assistedInputButton_ = nullptr;
    QLineEdit* indicatorNameField_ = nullptr;
    QLineEdit* rangeFromField_ = nullptr;
    QLineEdit* rangeToField_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    void buildControls();
    void layOut();
    QWidget* savedPage();
    void chooseExisting(bool checked);
    void chooseFormula(bool checked);
    void openAssistedInput();
    void closePage();
    void loadSavedIndicators();
    QStringList savedLines() const;
    bool rewriteSavedIndicators(const QStringList& lines);
    void clearRange();
};

inline IndicatorsPage* indicatorsPage = nullptr;

}  // namespace qorvel
