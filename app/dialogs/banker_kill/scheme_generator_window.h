// SchemeGeneratorWindow: the scheme generator "优化方案" — builds a scheme of T random formulas of the search
// shape that meet success and wrong-run constraints for each formula and for the scheme; with one formula and
// the scheme-level controls hidden it serves as "单个公式搜索". The window's timer drives the generator.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/banker_kill/formula_run_window.h"
#include "core/killbanker/scheme_generator.h"

class QProgressBar;
class QRadioButton;
class QWidget;

namespace qorvel {

class SchemeGeneratorWindow : public FormulaRunWindow {
  public:
    explicit SchemeGeneratorWindow(QWidget* parent = nullptr);

    // Opens modally for a page (the custom page passes its target) and a target of `count` formulas;
    // `single` runs it as the single-formula search. The formulas generated on "应用".
    std::optional<std::vector<std::string>> generate(KillPage page, const std::string& target, int count,
                                                     bool single);

    // "开始生成" / "停止生成" is toggleRun().
    const SchemeGenerator& generator() const { return generator_; }

  protected:
    bool begin() override;
    void tick() override;
    void interrupted() override { stopRun(false); }
    void setInputsEnabled(bool enabled) override;

  private:
    QRadioButton* searchModeRadio_ = nullptr;
    QLineEdit* targetRateFromField_ = nullptr;
    QLineEdit* targetRateToField_ = nullptr;
    QRadioButton* randomModeRadio_ = nullptr;
    QCheckBox* formulaWrongRunCheck_ = nullptr;
    QComboBox* formulaWrongRunLimitBox_ = nullptr;
    QCheckBox* schemeWrongRunCheck_ = nullptr;
    QComboBox* schemeWrongRunLimitBox_ = nullptr;
    QComboBox* schemeWrongRunFormulasBox_ = nullptr;
    QCheckBox* lastWrongRunCheck_ = nullptr;
    QComboBox* lastWrongRunLimitBox_ = nullptr;
    QComboBox* lastWrongRunFormulasBox_ = nullptr;
    QCheckBox* wrongPerDrawCheck_ = nullptr;
    QComboBox* wrongPerDrawLimitBox_ = nullptr;
    QComboBox* wrongPerDrawFormulasBox_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLineEdit* resultField_ = nullptr;

    void buildControls();
    void layOut();
    void prepareOpening();
    bool readSettings(GeneratorSettings& settings);
    void stopRun(bool finished);
    void chooseMode();

    int count_ = 5;
    bool single_ = false;
    SchemeGenerator generator_;
    std::vector<QWidget*> schemeControls_;  // hidden in the single-formula search
};

inline SchemeGeneratorWindow* schemeGeneratorWindow = nullptr;

// The page's generator window (made on first use when the page has not made it).
SchemeGeneratorWindow& schemeGenerator();

}  // namespace qorvel
