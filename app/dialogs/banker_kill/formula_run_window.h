// FormulaRunWindow: what the formula search "公式搜索" and the scheme generator "优化方案" share — the
// window for one kill or banker page and its target, the candidate shape (indicator, look-back, value
// range), the search range of issues, "加速", the start/stop button with "应用" and "取消", and the 10 ms
// timer that drives the run one step per tick. Closing the window by any means ends a running run.
#pragma once

#include <QDialog>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/killbanker/formula_search.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qorvel {

class IssueRangePicker;

class FormulaRunWindow : public QDialog {
  public:
    // "开始…" / "停止…".
    void toggleRun();
    bool running() const;

    // Tests set a seed so the accepted candidates are known; otherwise every run seeds from the clock.
    std::optional<uint32_t> fixedSeed;

  protected:
    struct RunCaptions {
        const char* startButton;  // the start button's object name
        const char* start;        // its caption while idle
        const char* stop;         // its caption while running
    };

    FormulaRunWindow(const char* objectName, RunCaptions captions, QWidget* parent);

    void done(int result) override;

    // Reads the inputs and starts the run; false (after saying why) when it did not start.
    virtual bool begin() = 0;
    // One tick of the running run.
    virtual void tick() = 0;
    // The user stopped the run or closed the window.
    virtual void interrupted() = 0;

    // Locks the inputs and starts the timer; stops it and frees the inputs. Both set the button's caption.
    void startTicking();
    void stopTicking();
    virtual void setInputsEnabled(bool enabled);

    // Opening for a page: remembers it and its target and rebuilds the search range.
    void openFor(KillPage page, const std::string& target);
    // Reads the candidate shape and the search range; shows the message for a bad number.
    bool readShape(CandidateShape& shape);
    int firstIssue() const;
    int lastIssue() const;
    uint32_t seed() const;

    // The row of the start button, "应用" and "取消", right-aligned.
    QHBoxLayout* buttonRow();
    // Puts the controls in this keyboard order (the order the window lays them out in).
    void setTabChain(std::initializer_list<QWidget*> chain);

    // The inputs both windows share; each window places them in its own grid.
    QComboBox* indicatorBox_ = nullptr;
    QLineEdit* lookBackField_ = nullptr;
    QLineEdit* valueFromField_ = nullptr;
    QLineEdit* valueToField_ = nullptr;
    QComboBox* searchFromBox_ = nullptr;
    QComboBox* searchToBox_ = nullptr;
    QCheckBox* accelerateCheck_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    KillPage page_ = KillPage::MainKill;
    std::string target_;

  private:
    RunCaptions captions_;
    IssueRangePicker* range_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace qorvel
