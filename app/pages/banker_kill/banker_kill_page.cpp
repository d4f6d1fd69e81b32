/*
 * Builds the banker and kill page. It loads the current slot's formula sets into formulaSets, then
 * makes six sub-pages in kPageOrder, each holding a pointer to its set (the custom kill page gets
 * null). It also creates the windows the sub-pages open and publishes them through globals, which
 * the destructor clears. A reloading type change replaces the sets and resets every sub-page. The
 * wanted visibility of the two special tabs is stored and pushed to the tab bar only while the
 * page is shown. A history change refills each sub-page's start-issue list.
 */
#include "app/pages/banker_kill/banker_kill_page.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/banker_kill/custom_kill_dialog.h"
#include "app/dialogs/banker_kill/formula_collection_window.h"
#include "app/dialogs/banker_kill/formula_search_window.h"
#include "app/dialogs/banker_kill/scheme_generator_window.h"
#include "app/dialogs/banker_kill/scheme_synthesis_settings.h"
#include "app/dialogs/banker_kill/scheme_synthesis_window.h"
#include "app/pages/banker_kill/banker_kill_sub_page.h"
#include "core/killbanker/kill_page_actions.h"
#include "core/types/special_tabs.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

// Tab order of the sub-pages. Entry i becomes pages_[i], so the six entries must match the size of
// pages_.
constexpr KillPage kPageOrder[] = {KillPage::MainKill,      KillPage::SpecialKill, KillPage::MainBanker,
                                   KillPage::SpecialBanker, KillPage::TailKill,    KillPage::CustomKill};

}  // namespace

BankerKillPage::BankerKillPage(QWidget* parent) : QWidget(parent) {
    // Must run before the sub-pages are built, because setOf hands each one a pointer into
    // formulaSets. Later assignments to the std::array replace its elements in place, so those
    // pointers keep pointing at the same slots.
    loadSets();
    subPageTabs_ = new QTabWidget(this);
    subPageTabs_->setObjectName("pc_tdsh");
    for (std::size_t i = 0; i < std::size(kPageOrder); ++i) {
        const KillPage page = kPageOrder[i];
        const KillPageInfo& info = killPageInfo(page);
        pages_[i] = new BankerKillSubPage(page, setOf(page), subPageTabs_);
        // The tab sheet's object name is "ts_" followed by the kind's code.
        pages_[i]->setObjectName(QStringLiteral("ts_") +
                                 QString::fromUtf8(info.code.data(), int(info.code.size())));
        subPageTabs_->addTab(pages_[i], QString::fromUtf8(info.caption.data(), int(info.caption.size())));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(subPageTabs_);
    // The page is not yet visible here, so this only records the wanted state; showEvent later
    // pushes it to the tab bar.
    applyTabVisibility();
    // The page's windows live as long as the page.
    formulaSearchWindow = new FormulaSearchWindow(this);
    formulaCollectionWindow = new FormulaCollectionWindow(this);
    schemeGeneratorWindow = new SchemeGeneratorWindow(this);
    schemeSynthesisWindow = new SchemeSynthesisWindow(this);
    customKillDialog = new CustomKillDialog(this);
}

BankerKillPage::~BankerKillPage() {
    // Clears every global before Qt deletes the child windows, so no global still points at a
    // deleted window. schemeSynthesisSettings is cleared as well, although this file does not
    // create it.
    formulaSearchWindow = nullptr;
    formulaCollectionWindow = nullptr;
    schemeGeneratorWindow = nullptr;
    schemeSynthesisWindow = nullptr;
    schemeSynthesisSettings = nullptr;
    customKillDialog = nullptr;
}

void BankerKillPage::loadSets() {
    const Workspace& ws = workspace();
    std::array<FormulaSet, kFormulaSetKinds.size()> sets;
    // On a failed load the error is shown, but the array as loadFormulaSets left it still replaces
    // formulaSets.
    if (Status loaded = loadFormulaSets(ws.programFolder, ws.currentSlot, sets); !loaded)
        showMessage(fromUtf8(loaded.error()), this);
    formulaSets = std::move(sets);
}

FormulaSet* BankerKillPage::setOf(KillPage page) {
    // The custom kill page works from a set its own model loads from a file, so it takes no shared
    // set.
    if (page == KillPage::CustomKill) return nullptr;
    const int index = formulaSetKindIndex(killPageInfo(page).code);
    // A page whose code names no formula-set kind gets a negative index, and then null.
    return index < 0 ? nullptr : &formulaSets[static_cast<std::size_t>(index)];
}

void BankerKillPage::setFormulaSets(std::array<FormulaSet, kFormulaSetKinds.size()> sets) {
    formulaSets = std::move(sets);
    // Every sub-page is reset with its set pointer. The custom kill sub-page ignores the pointer
    // and keeps its own set.
    for (BankerKillSubPage* p : pages_) p->refreshAfterTypeChange(setOf(p->page()));
}

void BankerKillPage::typeChanged(bool reloaded) {
    const Workspace& ws = workspace();
    // Without a reload the sets stay as they are, and only the special tabs are brought up to
    // date.
    if (reloaded) {
        std::array<FormulaSet, kFormulaSetKinds.size()> sets;
        if (Status loaded = loadFormulaSets(ws.programFolder, ws.currentSlot, sets); !loaded)
            showMessage(fromUtf8(loaded.error()), this);
        setFormulaSets(std::move(sets));
    }
    // Each field is optional, and an empty one leaves that tab as it was.
    const SpecialTabVisibility tabs = specialTabVisibility(ws.currentType().specialCount, ws.specialLabel());
    if (tabs.specialBanker) setSpecialTabVisible(BankerKillSpecialTab::SpecialBanker, *tabs.specialBanker);
    if (tabs.specialKill) setSpecialTabVisible(BankerKillSpecialTab::SpecialKill, *tabs.specialKill);
}

void BankerKillPage::historyChanged() {
    for (BankerKillSubPage* p : pages_) p->refillStartIssues();
}

void BankerKillPage::applyTabVisibility() {
    const TypeParams& params = workspace().params;
    setSpecialTabVisible(BankerKillSpecialTab::SpecialBanker, killPageShown(KillPage::SpecialBanker, params));
    setSpecialTabVisible(BankerKillSpecialTab::SpecialKill, killPageShown(KillPage::SpecialKill, params));
}

// The tab bar makes room for a tab only when the tab appears while the bar is shown: a tab made visible
// while the page is closed (as at a type change) would stay out of the bar once the page opens again. So
// the page keeps what it wants and hands it to the tab bar while it is shown.
void BankerKillPage::setSpecialTabVisible(BankerKillSpecialTab tab, bool visible) {
    specialTabsWanted_[static_cast<std::size_t>(tab)] = visible;
    // A hidden page only records the wish; showEvent hands it over on the next show.
    if (isVisible()) showSpecialTabs();
}

bool BankerKillPage::specialTabVisible(BankerKillSpecialTab tab) const {
    return specialTabsWanted_[static_cast<std::size_t>(tab)];
}

void BankerKillPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showSpecialTabs();
}

void BankerKillPage::showSpecialTabs() {
    for (BankerKillSpecialTab tab :
         {BankerKillSpecialTab::SpecialBanker, BankerKillSpecialTab::SpecialKill}) {
        const KillPage page =
            tab == BankerKillSpecialTab::SpecialBanker ? KillPage::SpecialBanker : KillPage::SpecialKill;
        // subPage always finds both special kinds, because kPageOrder contains them.
        subPageTabs_->setTabVisible(subPageTabs_->indexOf(subPage(page)), specialTabVisible(tab));
    }
}

BankerKillSubPage* BankerKillPage::subPage(KillPage page) const {
    for (BankerKillSubPage* p : pages_)
        if (p->page() == page) return p;
    return nullptr;
}

BankerKillSubPage* BankerKillPage::activeSubPage() const {
    // The cast holds because every tab of subPageTabs_ was added as a BankerKillSubPage.
    return static_cast<BankerKillSubPage*>(subPageTabs_->currentWidget());
}

const FormulaSet* BankerKillPage::synthesisSet(SynthesisType type, std::string& target) const {
    target.clear();
    // The custom type reads the custom sub-page's loaded set and its target. Every other type maps
    // to its page kind, then through the page's code to the shared set.
    if (type == SynthesisType::CustomKill) {
        KillPageModel& custom = subPage(KillPage::CustomKill)->model();
        if (!custom.hasCustomSet()) return nullptr;
        target = custom.customSet().target;
        return &custom.customSet().set;
    }
    const int index = formulaSetKindIndex(killPageInfo(synthesisPage(type)).code);
    return index < 0 ? nullptr : &formulaSets[static_cast<std::size_t>(index)];
}

}  // namespace qorvel
