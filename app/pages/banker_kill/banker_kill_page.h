// BankerKillPage: the banker and kill page, docked into the tab "定胆杀号". Six sub-pages (main kill, special
// kill, main banker, special banker, main tail kill, custom kill) test formula sets against the history; the
// page keeps the five per-type formula sets, reloaded at every type change, and owns the windows its
// sub-pages open (formula search and collection, scheme generator and synthesis, custom kill settings).
#pragma once

#include <QWidget>
#include <array>

#include "app/page.h"
#include "core/killbanker/formula_set_files.h"
#include "core/killbanker/scheme_synthesis.h"

class QTabWidget;

namespace qorvel {

class BankerKillSubPage;

// The tabs of the page whose visibility follows the special-number count of the type.
enum class BankerKillSpecialTab { SpecialBanker /*副区定胆*/, SpecialKill /*副区杀号*/ };

class BankerKillPage : public QWidget, public Page {
  public:
    explicit BankerKillPage(QWidget* parent = nullptr);
    ~BankerKillPage() override;

    // A chosen type brings its own formula sets; the special tabs follow the current slot either way.
    void typeChanged(bool reloaded) override;
    // The start-issue lists follow the history.
    void historyChanged() override;

    // Takes the freshly loaded formula sets of the current type (hmsh, hmsw, lmsh, hmtd, fqtd).
    void setFormulaSets(std::array<FormulaSet, kFormulaSetKinds.size()> sets);
    // Whether a special tab belongs in the tab bar; a closed page takes the change when it is shown again.
    void setSpecialTabVisible(BankerKillSpecialTab tab, bool visible);
    bool specialTabVisible(BankerKillSpecialTab tab) const;

    // The sub-page of a page kind, and the one whose tab is active.
    BankerKillSubPage* subPage(KillPage page) const;
    BankerKillSubPage* activeSubPage() const;
    // The formula set a synthesis type reads (the custom page's loaded set for the custom type; null
    // when it has none), with the custom target in `target`.
    const FormulaSet* synthesisSet(SynthesisType type, std::string& target) const;

    std::array<FormulaSet, kFormulaSetKinds.size()> formulaSets;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QTabWidget* subPageTabs_ = nullptr;

    FormulaSet* setOf(KillPage page);
    void loadSets();
    void applyTabVisibility();
    void showSpecialTabs();

    std::array<BankerKillSubPage*, 6> pages_{};
    std::array<bool, 2> specialTabsWanted_{};  // indexed by BankerKillSpecialTab
};

inline BankerKillPage* bankerKillPage = nullptr;

}  // namespace qorvel
