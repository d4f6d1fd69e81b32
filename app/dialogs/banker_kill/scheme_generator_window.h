// SchemeGeneratorWindow: the scheme generator "优化方案" — builds a scheme of T random formulas of the search shape that
// meet success and wrong-run constraints for each formula and for the scheme; with one formula and the
// scheme-level controls hidden it serves as "单个公式搜索". The window's timer drives the generator.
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

    QRadioButton* rb_sssc = nullptr;
    QLineEdit* e_mbzqlfrom = nullptr;
    QLineEdit* e_mbzqlto = nullptr;
    QRadioButton* rb_randsc = nullptr;
    QCheckBox* cb_contwrong = nullptr;
    QComboBox* combo_contwrong = nullptr;
    QCheckBox* cb_fa_contwrong = nullptr;
    QComboBox* combo_fa_contwrong = nullptr;
    QComboBox* cb_gsgs = nullptr;
    QCheckBox* cb_fags_lastlc = nullptr;
    QComboBox* combo_fags_lastlc = nullptr;
    QComboBox* combo_fags_lastlc_gsgs = nullptr;
    QCheckBox* cb_wronggs_per_qs = nullptr;
    QComboBox* combo_wronggs_per_qs = nullptr;
    QComboBox* combo_wronggs_gsgs = nullptr;
    QProgressBar* pb1 = nullptr;
    QLineEdit* e_contwrong = nullptr;
    QPushButton* b_begin = nullptr;

  protected:
    bool begin() override;
    void tick() override;
    void interrupted() override { stopRun(false); }
    void setInputsEnabled(bool enabled) override;

  private:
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
