// The kill sheet of "转换法杀号": over a range of draws, each conversion level whose value has just repeated
// two times (普杀) or three times (绝杀) kills the indicator value that would make it repeat again; the kills
// worked out at a draw are shown on the row of the draw after it, with whether that draw escaped them, and
// the last row holds the proposal for the coming draw.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qorvel {

struct Workspace;

constexpr int kDefaultKillLevelFrom = 1;
constexpr int kDefaultKillLevelTo = 30;
inline constexpr const char* kKillCorrect = "正确";

struct KillSheetRow {
    std::string issue;    // the issue, "预测期" or "正确率"
    std::string numbers;  // main numbers, each two digits and a blank
    std::string special;  // special numbers likewise
    std::string value;    // the indicator value
    std::string kills;    // "绝杀：…普杀：…"
    std::string correct;  // "正确", empty, or the hit rate's row
    std::string positions;
    bool highlighted = false;  // a row whose kills the draw escaped
};

struct KillSheet {
    std::vector<std::string> header;
    std::vector<KillSheetRow> rows;  // the draws, "预测期", "正确率"
    int correctRows = 0;
    int draws = 0;
};

struct KillRange {
    std::string code;
    int firstLevel = kDefaultKillLevelFrom, lastLevel = kDefaultKillLevelTo;
    int firstRow = 1, lastRow = 1;  // rows of ws.mainStore, 1-based, first ≤ last
};

// Called now and then with the draws done and the draws in all.
using KillProgress = std::function<void(int done, int total)>;

// The sheet over rows firstRow…lastRow; the cursor is returned.
KillSheet buildKillSheet(Workspace& ws, const KillRange& range, const KillProgress& progress = {});

// "正确率" text: correct × 100 div draws, then "%".
std::string killRateText(int correct, int draws);

}  // namespace qorvel
