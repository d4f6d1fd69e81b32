// FormulaSearchWindow: the formula search window "公式搜索" — random formulas of one shape over one
// indicator, tested against a range of past draws by the rule of the active sub-page until one reaches the
// target success rate. Each tick of the window's timer tests candidates for a few milliseconds.
#pragma once

#include <QString>
#include <optional>

#include "app/dialogs/banker_kill/formula_run_window.h"
#include "core/killbanker/formula_search.h"

class QLabel;

namespace qorvel {

class FormulaSearchWindow : public FormulaRunWindow {
  public:
    explicit FormulaSearchWindow(QWidget* parent = nullptr);

    // Opens modally for a page (the custom page passes its target); the accepted formula on "应用".
    std::optional<QString> searchFor(KillPage page, const std::string& target);

    // "开始搜索" / "停止搜索".
    void toggleSearch() { toggleRun(); }
    bool searching() const { return running(); }
    const FormulaSearch& search() const { return search_; }

  protected:
    bool begin() override;
    void tick() override;
    void interrupted() override;
    void setInputsEnabled(bool enabled) override;

  private:
    QLineEdit* targetRateFromField_ = nullptr;
    QLineEdit* targetRateToField_ = nullptr;
    QCheckBox* wrongRunCheck_ = nullptr;
    QComboBox* wrongRunLimitBox_ = nullptr;
    QLineEdit* newRateField_ = nullptr;
    QLineEdit* foundFormulaField_ = nullptr;
    QLineEdit* longestWrongRunField_ = nullptr;
    QLabel* testedLabel_ = nullptr;

    void buildControls();
    void layOut();
    void prepareOpening();
    bool readSettings(FormulaSearchSettings& settings);
    void stopSearch(const QString& caption);

    FormulaSearch search_;
};

inline FormulaSearchWindow* formulaSearchWindow = nullptr;

// The page's search window (made on first use when the page has not made it).
FormulaSearchWindow& formulaSearch();

}  // namespace qorvel
