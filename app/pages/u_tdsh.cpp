/*
 * Builds the banker and kill page: six TdshSubPage tabs in kPageOrder, each given a pointer into
 * the page's formulaSets array, plus the windows the sub-pages open. The formula sets are loaded
 * at construction and again on a reloading type change. setFormulaSets replaces the array's
 * contents in place, so the sub-pages' pointers keep pointing into it, and then has every sub-page
 * refresh with its set. The wanted visibility of the two special tabs is kept in
 * specialTabsWanted_ and handed to the tab bar only while the page is shown.
 */
#include "app/pages/u_tdsh.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs/tdsh/u_collectgs.h"
#include "app/dialogs/tdsh/u_fazh.h"
#include "app/dialogs/tdsh/u_fazh_set.h"
#include "app/dialogs/tdsh/u_scfa.h"
#include "app/dialogs/tdsh/u_searchgs.h"
#include "app/dialogs/tdsh/u_selfsh_set.h"
#include "app/pages/tdsh/tdsh_sub_page.h"
#include "killbanker/kill_page_actions.h"
#include "types/special_tabs.h"
#include "ui/platform.h"

namespace qorvel {
namespace {

constexpr KillPage kPageOrder[] = {KillPage::MainKill,      KillPage::SpecialKill, KillPage::MainBanker,
                                   KillPage::SpecialBanker, KillPage::TailKill,    KillPage::CustomKill};

}  // namespace

Tf_tdsh::Tf_tdsh(QWidget* parent) : QWidget(parent) {
    // This runs before the sub-pages are built, because each sub-page receives setOf(page), a
    // pointer into formulaSets.
    loadSets();
    pc_tdsh = new QTabWidget(this);
    pc_tdsh->setObjectName("pc_tdsh");
    for (std::size_t i = 0; i < std::size(kPageOrder); ++i) {
        const KillPage page = kPageOrder[i];
        const KillPageInfo& info = killPageInfo(page);
        pages_[i] = new TdshSubPage(page, setOf(page), pc_tdsh);
        // Each object name is ts_ followed by the page kind's code.
        pages_[i]->setObjectName(QStringLiteral("ts_") +
                                 QString::fromUtf8(info.code.data(), int(info.code.size())));
        pc_tdsh->addTab(pages_[i], QString::fromUtf8(info.caption.data(), int(info.caption.size())));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pc_tdsh);
    // The special tabs start from the type parameters. Because the page is not yet visible, the
    // wishes are only recorded, and showEvent applies them.
    applyTabVisibility();
    // The page's windows live as long as the page.
    f_searchgs = new Tf_searchgs(this);
    f_collectgs = new Tf_collectgs(this);
    f_scfa = new Tf_scfa(this);
    f_fazh = new Tf_fazh(this);
    f_selfsh_set = new Tf_selfsh_set(this);
}

Tf_tdsh::~Tf_tdsh() {
    // Clears the global handles to the child windows, f_fazh_set included. Qt deletes the windows
    // along with the page.
    f_searchgs = nullptr;
    f_collectgs = nullptr;
    f_scfa = nullptr;
    f_fazh = nullptr;
    f_fazh_set = nullptr;
    f_selfsh_set = nullptr;
}

void Tf_tdsh::loadSets() {
    const Workspace& ws = workspace();
    std::array<FormulaSet, kFormulaSetKinds.size()> sets;
    // A load failure is reported, and the sets are then taken as loadFormulaSets left them.
    if (Status loaded = loadFormulaSets(ws.ProgramFolder, ws.CurrentType, sets); !loaded)
        showMessage(fromUtf8(loaded.error()), this);
    formulaSets = std::move(sets);
}

FormulaSet* Tf_tdsh::setOf(KillPage page) {
    // The custom kill page has no per-type set. A page whose code is not a formula set kind also
    // gets null.
    if (page == KillPage::CustomKill) return nullptr;
    const int index = formulaSetKindIndex(killPageInfo(page).code);
    return index < 0 ? nullptr : &formulaSets[static_cast<std::size_t>(index)];
}

void Tf_tdsh::setFormulaSets(std::array<FormulaSet, kFormulaSetKinds.size()> sets) {
    formulaSets = std::move(sets);
    // Move assignment keeps the array elements at the same addresses, so setOf returns the same
    // pointers the sub-pages already hold.
    for (TdshSubPage* p : pages_) p->refreshAfterTypeChange(setOf(p->page()));
}

void Tf_tdsh::typeChanged(bool reloaded) {
    const Workspace& ws = workspace();
    if (reloaded) {
        std::array<FormulaSet, kFormulaSetKinds.size()> sets;
        if (Status loaded = loadFormulaSets(ws.ProgramFolder, ws.CurrentType, sets); !loaded)
            showMessage(fromUtf8(loaded.error()), this);
        setFormulaSets(std::move(sets));
    }
    // Each field is optional. A tab whose field is empty keeps its current visibility.
    const SpecialTabVisibility tabs = specialTabVisibility(ws.currentType().SpecialCount, ws.SpecialLabel());
    if (tabs.specialBanker) setSpecialTabVisible(TdshSpecialTab::SpecialBanker, *tabs.specialBanker);
    if (tabs.specialKill) setSpecialTabVisible(TdshSpecialTab::SpecialKill, *tabs.specialKill);
}

void Tf_tdsh::historyChanged() {
    for (TdshSubPage* p : pages_) p->refillStartIssues();
}

void Tf_tdsh::applyTabVisibility() {
    const TypeParams& params = workspace().params;
    setSpecialTabVisible(TdshSpecialTab::SpecialBanker, killPageShown(KillPage::SpecialBanker, params));
    setSpecialTabVisible(TdshSpecialTab::SpecialKill, killPageShown(KillPage::SpecialKill, params));
}

// The tab bar makes room for a tab only when the tab appears while the bar is shown: a tab made visible
// while the page is closed (as at a type change) would stay out of the bar once the page opens again. So
// the page keeps what it wants and hands it to the tab bar while it is shown.
void Tf_tdsh::setSpecialTabVisible(TdshSpecialTab tab, bool visible) {
    specialTabsWanted_[static_cast<std::size_t>(tab)] = visible;
    // While the page is hidden only the wish is stored; showEvent later hands it to the tab bar.
    if (isVisible()) showSpecialTabs();
}

bool Tf_tdsh::specialTabVisible(TdshSpecialTab tab) const {
    return specialTabsWanted_[static_cast<std::size_t>(tab)];
}

void Tf_tdsh::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showSpecialTabs();
}

void Tf_tdsh::showSpecialTabs() {
    for (TdshSpecialTab tab : {TdshSpecialTab::SpecialBanker, TdshSpecialTab::SpecialKill}) {
        const KillPage page =
            tab == TdshSpecialTab::SpecialBanker ? KillPage::SpecialBanker : KillPage::SpecialKill;
        pc_tdsh->setTabVisible(pc_tdsh->indexOf(subPage(page)), specialTabVisible(tab));
    }
}

TdshSubPage* Tf_tdsh::subPage(KillPage page) const {
    for (TdshSubPage* p : pages_)
        if (p->page() == page) return p;
    return nullptr;
}

TdshSubPage* Tf_tdsh::activeSubPage() const {
    // Every tab this page adds is a TdshSubPage, which the static_cast relies on.
    return static_cast<TdshSubPage*>(pc_tdsh->currentWidget());
}

const FormulaSet* Tf_tdsh::synthesisSet(SynthesisType type, std::string& target) const {
    // The target is cleared first, so every type except the custom one returns an empty target.
    target.clear();
    if (type == SynthesisType::CustomKill) {
        KillPageModel& custom = subPage(KillPage::CustomKill)->model();
        // A custom page with no loaded set gives null and an empty target.
        if (!custom.hasCustomSet()) return nullptr;
        target = custom.customSet().target;
        return &custom.customSet().set;
    }
    const int index = formulaSetKindIndex(killPageInfo(synthesisPage(type)).code);
    return index < 0 ? nullptr : &formulaSets[static_cast<std::size_t>(index)];
}

}  // namespace qorvel
