/*
 * Holds one sub-page's selection state and turns its buttons into formula-set edits, file writes
 * and runs. set and editableSet pick the caller's FormulaSet for the number pages, or custom_.set
 * once a custom file is loaded or created. Each editing operation changes the set, rewrites its
 * file through saveSet and then calls run, which builds a KillRunRequest from the first count_
 * formulas of the current scheme. Every operation checks for a set first and reports the same
 * messages when there is none.
 */
#include "core/killbanker/kill_page_model.h"

#include <algorithm>

#include "core/engine/formula.h"
#include "core/workspace/draw_store.h"

namespace qorvel {
namespace {
constexpr const char* kNoCustomSetMessage = "请先载入自定义杀号";
constexpr const char* kNoSetMessage = "没有可用的公式集";
constexpr const char* kNoFormulasMessage = "没有可放入方案的公式";
}  // namespace

KillPageModel::KillPageModel(Workspace& ws, KillPage page, FormulaSet* set)
    : ws_(ws), page_(page), set_(set), count_(killPageInfo(page).defaultCount) {}

void KillPageModel::setScheme(int scheme) {
    scheme_ = std::clamp(scheme, 1, kSchemesPerFormulaSet);
}

void KillPageModel::setFormulaCount(int count) {
    // The count is clamped to the page's capacity, e.g. 45 on a page of capacity 30 becomes 30.
    count_ = std::clamp(count, 1, info().capacity);
    index_ = 1;
}

void KillPageModel::setIndex(int index) {
    // Clamping to the count keeps the index among the formulas in use.
    index_ = std::clamp(index, 1, count_);
}

std::vector<int> KillPageModel::startIssues() const {
    std::vector<int> issues;
    const DrawStore& store = ws_.mainStore;
    for (int r = 1; r <= store.count(); ++r)
        if (store.row(r).fields[0] <= kHighestDrawIssue) issues.push_back(store.row(r).fields[0]);
    return issues;
}

const FormulaSet* KillPageModel::set() const {
    // The custom page has no set until a file is loaded or created, which is when customPath_
    // becomes non-empty.
    if (page_ == KillPage::CustomKill) return hasCustomSet() ? &custom_.set : nullptr;
    return set_;
}

FormulaSet* KillPageModel::editableSet() {
    if (page_ == KillPage::CustomKill) return hasCustomSet() ? &custom_.set : nullptr;
    return set_;
}

std::string KillPageModel::currentFormula() const {
    const FormulaSet* s = set();
    if (!s) return {};
    const auto formulas = s->schemeFormulas(scheme_, index_);
    // schemeFormulas returns the first index_ formulas, so the last one is the current formula; a
    // shorter list means the index is outside the set.
    return formulas.size() == static_cast<std::size_t>(index_) ? formulas.back() : std::string();
}

std::vector<std::string> KillPageModel::formulasInUse() const {
    const FormulaSet* s = set();
    return s ? s->schemeFormulas(scheme_, count_) : std::vector<std::string>{};
}

KillRunResult KillPageModel::run() {
    KillRunResult result;
    if (!set()) {
        result.error = page_ == KillPage::CustomKill ? kNoCustomSetMessage : kNoSetMessage;
        return result;
    }
    KillRunRequest request;
    request.page = page_;
    request.formulas = formulasInUse();
    request.startIssue = startIssue_;
    request.display = display_;
    request.target = custom_.target;
    request.progress = progress_;
    result = runKillPage(ws_, request);
    // A run that failed or was stopped from the progress callback leaves the previous grid in
    // lastRun_.
    if (result.error.empty() && !result.stopped) lastRun_ = result.grid;
    return result;
}

Status KillPageModel::saveSet() {
    if (page_ == KillPage::CustomKill) return saveCustomKillSet(customPath_.string(), custom_);
    // Callers reach this only after editableSet returned a set, so set_ is not null here.
    return saveFormulaSet(ws_.programFolder, ws_.currentSlot, *set_);
}

KillRunResult KillPageModel::confirmEdit(const std::string& text) {
    KillRunResult result;
    FormulaSet* s = editableSet();
    if (!s) {
        result.error = page_ == KillPage::CustomKill ? kNoCustomSetMessage : kNoSetMessage;
        return result;
    }
    // A formula the evaluator refuses is reported before anything changes, so the set file and the
    // formula it held stay as they were.
    if (result.error = formulaFault(ws_, text); !result.error.empty()) return result;
    const std::string previous = s->formula(scheme_, index_);
    (void)s->setFormula(scheme_, index_, text);  // scheme and index are always within the set
    result.error = saveSet().error();
    if (!result.error.empty()) {
        (void)s->setFormula(scheme_, index_, previous);
        return result;
    }
    return run();
}

KillRunResult KillPageModel::importFormulas(const std::filesystem::path& path) {
    KillRunResult result;
    FormulaSet* s = editableSet();
    if (!s) {
        result.error = page_ == KillPage::CustomKill ? kNoCustomSetMessage : kNoSetMessage;
        return result;
    }
    auto lines = readFormulaFile(path);
    if (!lines) {
        result.error = lines.error();
        return result;
    }
    if (lines->empty()) {
        result.error = "公式文件中没有公式: " + path.string();
        return result;
    }
    // The formula count becomes the number of lines taken: 80 lines on a page of capacity 60 give
    // a count of 60.
    count_ = s->importIntoScheme(scheme_, *lines);
    index_ = 1;
    result.error = saveSet().error();
    if (!result.error.empty()) return result;
    return run();
}

KillRunResult KillPageModel::replaceFormulas(const std::vector<std::string>& formulas) {
    KillRunResult result;
    FormulaSet* s = editableSet();
    if (!s) {
        result.error = page_ == KillPage::CustomKill ? kNoCustomSetMessage : kNoSetMessage;
        return result;
    }
    if (formulas.empty()) {
        result.error = kNoFormulasMessage;
        return result;
    }
    const int n = std::min(static_cast<int>(formulas.size()), info().capacity);
    // The formula count stays as it was, and formulas after n keep their old text.
    for (int j = 1; j <= n; ++j) (void)s->setFormula(scheme_, j, formulas[static_cast<std::size_t>(j - 1)]);
    result.error = saveSet().error();
    if (!result.error.empty()) return result;
    return run();
}

Status KillPageModel::saveGroup(const std::string& fileName, bool wholeScheme) const {
    const FormulaSet* s = set();
    if (!s) return Failure{page_ == KillPage::CustomKill ? kNoCustomSetMessage : kNoSetMessage};
    // Saves either the full capacity of the current scheme or only the formulas in use.
    return writeFormulaFile(fileName, s->schemeFormulas(scheme_, wholeScheme ? info().capacity : count_));
}

KillRunResult KillPageModel::loadCustomSet(const std::filesystem::path& path) {
    KillRunResult result;
    Result<CustomKillSet> loaded = loadCustomKillSet(path);
    if (!loaded) {
        result.error = loaded.error();
        return result;
    }
    // custom_ and customPath_ change only after a successful load, so a failed load keeps the
    // earlier custom set.
    custom_ = std::move(*loaded);
    customPath_ = path;
    index_ = 1;
    return run();
}

Status KillPageModel::createCustomSet(const std::string& fileName, const std::string& target, int from,
                                      int to) {
    CustomKillSet fresh;
    fresh.target = target;
    fresh.from = from;
    fresh.to = to;
    std::string name = fileName;
    // Applies the same ".scs" rule as saveCustomKillSet, so customPath_ names the file actually
    // written.
    if (name.find(".scs") == std::string::npos) name += ".scs";
    if (Status saved = saveCustomKillSet(name, fresh); !saved) return saved;
    // The model's state changes only after the write succeeds, and unlike loadCustomSet nothing
    // runs here.
    custom_ = std::move(fresh);
    customPath_ = name;
    index_ = 1;
    return {};
}

}  // namespace qorvel
