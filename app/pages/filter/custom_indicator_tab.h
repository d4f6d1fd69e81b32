// The custom-indicator tab "自定义指标" of the filter page: formulas with their allowed values. The main
// zone and the two special-zone tabs each have one; they differ in their list, its limit and the names
// of their controls.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/pages/filter/condition_list_tab.h"
#include "core/combos/filter_conditions.h"

class QLineEdit;

namespace qorvel {

struct BlueConditionSet;
struct ZoneConditionSet;

class CustomIndicatorTab : public ConditionListTab {
  public:
    // The custom conditions of the main zone, of the blue filter and of the special-zone filter.
    CustomIndicatorTab(ConditionSet& conditions, QWidget* parent);
    CustomIndicatorTab(BlueConditionSet& conditions, QWidget* parent);
    CustomIndicatorTab(ZoneConditionSet& conditions, QWidget* parent);

    // Opens the check-list picker over from..to for `formula` (its current value given for the criteria);
    // on OK appends the condition and its line. Returns the added condition; nothing when cancelled or
    // refused (the refusal is shown).
    std::optional<CustomIndicatorCondition> addThroughPicker(const QString& formula, int from, int to,
                                                             std::optional<int> currentValue);
    // Appends a condition built elsewhere with the list line its builder wrote (empty: the usual line),
    // clears the formula, value and tolerant fields and ticks the switch; the refusal when refused.
    AddResult append(CustomIndicatorCondition condition, const std::string& line = {});
    // Replaces the values chosen for the next condition and rewrites the value field.
    void setPendingValues(std::vector<int32_t> values);
    // Writes a formula into the formula field, as typing it would.
    void setFormula(const QString& formula);

  protected:
    int conditionCount() const override;
    std::string loadedLine(int index) const override;
    bool switchOn() const override;
    void setSwitchOn(bool on) override;
    void addCondition() override;
    void modifyCondition(int index) override;
    void removeCondition(int index) override;

  private:
    QLineEdit* formulaField_ = nullptr;           // formula
    QPushButton* assistedInputButton_ = nullptr;  // " 辅助输入 "
    QLineEdit* valuesField_ = nullptr;            // the chosen values
    QPushButton* chooseValuesButton_ = nullptr;   // 取值
    QCheckBox* tolerantCheck_ = nullptr;          // 容错

    // The list a tab edits and the names of its fields.
    struct Binding {
        bool* on = nullptr;
        std::vector<CustomIndicatorCondition>* customs = nullptr;
        std::function<AddResult(CustomIndicatorCondition)> add;
        int limit = 0;
        const char* limitMessage = "";
        const char* prefix = "";  // inserted into the field names: e_selfzb, e_lhselfzb, e_fqselfzb
    };
    template <class Set>
    static Binding bind(Set& conditions, int limit, const char* limitMessage, const char* prefix);
    CustomIndicatorTab(const Controls& controls, Binding binding, QWidget* parent);

    bool formulaAccepted(const std::string& formula);
    void chooseValues();
    void openFormulaAssistant();
    void clearFields();

    Binding binding_;
    std::vector<int32_t> pendingValues_;
};

}  // namespace qorvel
