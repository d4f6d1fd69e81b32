/*
 * Builds the rows of the main-number distribution chart from the draw store: each row's caption
 * and number text plus its marked cells, in either association mode or cold/warm/hot mode. Both
 * modes first lay a window of draws into a DrawnMatrix. The window starts up to two draws above
 * the top row and may end in the selection row. Association mode then classifies the matrix with
 * the four chain passes, or with one single pattern, and turns each drawn cell's code into a tile;
 * temperature mode asks temperaturesAt about each row instead. The selection helpers keep the
 * selection row's ticked numbers within the type's range and count.
 */
#include "core/analysis/trend/distribution_marks.h"

#include <algorithm>

#include "core/text/number_text.h"
#include "core/views/view_text.h"

namespace qorvel {
namespace {

// These are the pair codes per direction; both diagonals share one code.
constexpr uint8_t kAcross = 1, kDown = 2, kDiagonal = 3;
constexpr uint8_t kRunOffset = 3;  // a run's code is its pair's code + 3
// Marking kind 0 shows pairs and runs, kind 1 shows only runs, and kind 2 shows nothing.
constexpr int kTileStrong = 0, kTileWeak = 1, kTilePlain = 2;
constexpr int kKeepStrongOnly = 1, kNoMarks = 2;

CodeMatrix blank(const DrawnMatrix& m) {
    // There is one vector per matrix row, indexed by number n directly. Columns 0 and numbers + 1
    // are never written by the passes and stay 0.
    return CodeMatrix(static_cast<std::size_t>(m.rows()), std::vector<uint8_t>(m.numbers() + 2, 0));
}

bool isPairOrRun(uint8_t v, uint8_t pair) {
    return v == pair || v == pair + kRunOffset;
}

// Marks every pair (r, n)–(r + dr, n + dn) of drawn cells on s: the pair code, or the run code when the
// first cell already belongs to a chain; then the first cell of each run takes the run code.
void markChains(const DrawnMatrix& m, CodeMatrix& s, int dr, int dn, uint8_t pair) {
    const uint8_t run = pair + kRunOffset;
    for (int r = 0; r < m.rows(); ++r)
        for (int n = 1; n <= m.numbers(); ++n)
            if (m.drawn(r, n) && m.drawn(r + dr, n + dn)) {
                // A first cell that already holds this direction's pair or run code was the second
                // cell of the previous pair, so the chain has at least three cells. Across with 3,
                // 4, 5 drawn: n = 3 writes 1 and 1, then n = 4 finds 1 at cell 4 and writes 4 to
                // cells 4 and 5.
                const uint8_t v = isPairOrRun(s[r][n], pair) ? run : pair;
                s[r][n] = v;
                s[r + dr][n + dn] = v;
            }
    // The first cell of a run was written before the chain was known, so it still holds the pair
    // code. Continuing the example, cell 3 holds 1 next to a 4 and becomes 4. Only a chain's first
    // cell can be left behind this way, so one forward scan is enough.
    for (int r = 0; r < m.rows(); ++r)
        for (int n = 1; n <= m.numbers(); ++n)
            if (s[r][n] == pair && m.inside(r + dr, n + dn) && s[r + dr][n + dn] == run) s[r][n] = run;
}

// A run code always wins; a pair code only fills cells still unclassified.
void merge(CodeMatrix& base, const CodeMatrix& pass, uint8_t pair) {
    for (std::size_t r = 0; r < base.size(); ++r)
        for (std::size_t n = 0; n < base[r].size(); ++n) {
            if (pass[r][n] == pair + kRunOffset)
                base[r][n] = pass[r][n];
            else if (pass[r][n] == pair && base[r][n] == kNoAssociation)
                base[r][n] = pair;
        }
}

// Marks the listed cells (offsets from (r, n)) when all of them are drawn.
void markWhenAll(const DrawnMatrix& m, CodeMatrix& out, std::initializer_list<std::pair<int, int>> cells) {
    for (int r = 0; r < m.rows(); ++r)
        for (int n = 1; n <= m.numbers(); ++n) {
            bool all = true;
            // drawn is false outside the matrix, so a pattern that reaches past an edge is never
            // marked, and out is only written inside.
            for (auto [dr, dn] : cells) all = all && m.drawn(r + dr, n + dn);
            if (all)
                for (auto [dr, dn] : cells) out[r + dr][n + dn] = 1;
        }
}

void markSquareTriangles(const DrawnMatrix& m, CodeMatrix& out) {
    constexpr std::pair<int, int> square[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    constexpr int kTriangleCells = 3;
    for (int r = 0; r < m.rows(); ++r)
        for (int n = 1; n <= m.numbers(); ++n) {
            int drawn = 0;
            // Any three of the four cells of a 2 × 2 square form a triangle. Only the drawn cells
            // are marked, so a full square marks all four.
            for (auto [dr, dn] : square) drawn += m.drawn(r + dr, n + dn);
            if (drawn >= kTriangleCells)
                for (auto [dr, dn] : square)
                    if (m.drawn(r + dr, n + dn)) out[r + dr][n + dn] = 1;
        }
}

std::string numbersText(const DrawRecord& row, const TypeParams& p) {
    // fields[0] is the issue; the main numbers follow it, then the special numbers after a dash.
    std::vector<int> mains(row.fields.begin() + 1, row.fields.begin() + 1 + p.mainCount);
    std::string text = numbersFollowedBy(mains, " ");
    if (p.specialCount > 0) {
        std::vector<int> specials(row.fields.begin() + 1 + p.mainCount,
                                  row.fields.begin() + 1 + p.mainCount + p.specialCount);
        text += "- " + numbersFollowedBy(specials, " ");
    }
    return text;
}

// The window of draws the marks look at, as a matrix whose row 0 is the draw `firstRow`.
struct Window {
    int firstRow = 1;
    int selectionIndex = -1;  // matrix row of the selection row, −1 when outside
    DrawnMatrix matrix{0, 0};
};

Window buildWindow(const DrawStore& store, const TypeParams& p, int topRow, int dataRows,
                   const SelectionFlags& selection) {
    Window w;
    // Example: topRow 50 with 38 data rows gives firstRow 48 and a 44-row matrix covering draws
    // 48…91. At topRow 1 there are no rows above.
    w.firstRow = std::max(topRow - kAssociationRowsAbove, 1);
    w.matrix = DrawnMatrix(dataRows + kAssociationExtraRows, std::max(p.mainTo, 0));
    const int count = store.count();
    for (int i = 0; i < w.matrix.rows(); ++i) {
        const int r = w.firstRow + i;
        if (r <= count) {
            for (int f = 1; f <= p.mainCount; ++f) w.matrix.set(i, store.row(r).fields[f]);
        } else if (r == count + 1 && topRow + dataRows - 1 > count) {
            w.selectionIndex = i;
            for (int n = 1; n <= kSelectionNumbers; ++n)
                if (selection[n]) w.matrix.set(i, n);
        }
    }
    return w;
}

// Rows of the window with their captions; fill(row, matrixIndex) adds the marks.
template <class Fill>
std::vector<DistributionRow> windowRows(const DrawStore& store, const TypeParams& p, int topRow, int dataRows,
                                        const Window& w, Fill&& fill) {
    std::vector<DistributionRow> rows;
    const int count = store.count();
    // At most dataRows rows are made, and never more than one past the last draw. fill receives
    // the store row r and its matrix row r − firstRow.
    for (int r = topRow; r < topRow + dataRows && r <= count + 1; ++r) {
        DistributionRow row;
        if (r <= count) {
            row.issue = store.row(r).fields[0];
            row.issueText = issueCaption(row.issue);
            row.numbersText = numbersText(store.row(r), p);
        } else {
            if (w.selectionIndex < 0) break;
            row.selection = true;
            row.issueText = kDistributionSelectionCaption;
        }
        fill(row, r, r - w.firstRow);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

const std::array<const char*, kMarkingKinds>& markingCaptions() {
    // The index order matters: associationTile and associationRows treat kinds 1 and 2 specially
    // and kinds 3 onward as single patterns.
    static const std::array<const char*, kMarkingKinds> captions = {"标识二个以上连号,重号,斜连号",
                                                                    "标识三个以上连号,重号,斜连号",
                                                                    "取消标识",
                                                                    "连号",
                                                                    "重号",
                                                                    "左斜连号",
                                                                    "右斜连号",
                                                                    "斜连号",
                                                                    "左上三角",
                                                                    "右上三角",
                                                                    "左下三角",
                                                                    "右下三角",
                                                                    "三角"};
    return captions;
}

CodeMatrix classifyAssociations(const DrawnMatrix& m) {
    CodeMatrix base = blank(m);
    // Across chains go straight into base. Each later pass works on its own scratch matrix, so
    // chains of different directions never join. merge then lets a later pass's run code replace
    // an earlier code, while its pair code only fills blanks.
    markChains(m, base, 0, 1, kAcross);
    const struct {
        int dr, dn;
        uint8_t pair;
    } passes[] = {{1, 0, kDown}, {1, -1, kDiagonal}, {1, 1, kDiagonal}};
    for (const auto& pass : passes) {
        CodeMatrix scratch = blank(m);
        markChains(m, scratch, pass.dr, pass.dn, pass.pair);
        merge(base, scratch, pass.pair);
    }
    return base;
}

CodeMatrix singlePattern(const DrawnMatrix& m, int pattern) {
    CodeMatrix out = blank(m);
    // Pattern 1 is marking kind 3, so kind 8 (左上三角) is pattern 6, the corner (0, 0), (1, 0), (0,
    // 1). Case 5 marks both diagonals; case 10 marks triangles of any orientation.
    switch (pattern) {
        case 1:
            markWhenAll(m, out, {{0, 0}, {0, 1}});
            break;
        case 2:
            markWhenAll(m, out, {{0, 0}, {1, 0}});
            break;
        case 3:
            markWhenAll(m, out, {{0, 0}, {1, -1}});
            break;
        case 4:
            markWhenAll(m, out, {{0, 0}, {1, 1}});
            break;
        case 5:
            markWhenAll(m, out, {{0, 0}, {1, -1}});
            markWhenAll(m, out, {{0, 0}, {1, 1}});
            break;
        case 6:
            markWhenAll(m, out, {{0, 0}, {1, 0}, {0, 1}});
            break;
        case 7:
            markWhenAll(m, out, {{0, 0}, {1, 1}, {0, 1}});
            break;
        case 8:
            markWhenAll(m, out, {{0, 0}, {1, 1}, {1, 0}});
            break;
        case 9:
            markWhenAll(m, out, {{0, 0}, {1, -1}, {1, 0}});
            break;
        case 10:
            markSquareTriangles(m, out);
            break;
        default:
            break;
    }
    return out;
}

int associationTile(int marking, uint8_t code, bool inPattern) {
    // Single patterns ignore the code: members are strong and the rest are plain.
    if (marking >= kFirstSinglePattern) return inPattern ? kTileStrong : kTilePlain;
    if (marking == kNoMarks || code == kNoAssociation) return kTilePlain;
    // Codes 4…6 are runs. A pair shows weak under kind 0 and plain under kind 1; for example, a
    // down pair (2) under kind 0 gives tile 1.
    if (code > kRunOffset) return kTileStrong;
    return marking == kKeepStrongOnly ? kTilePlain : kTileWeak;
}

bool toggleDistributionSelection(SelectionFlags& selection, int n, int mainCount) {
    if (n < 1 || n > kSelectionNumbers) return false;
    // Releasing a number is always allowed; taking a new one fails once mainCount numbers are
    // ticked.
    if (!selection[n]) {
        int selected = 0;
        for (int k = 1; k <= kSelectionNumbers; ++k) selected += selection[k];
        if (selected >= mainCount) return false;
    }
    selection[n] = !selection[n];
    return true;
}

void fitSelectionToType(SelectionFlags& selection, const TypeParams& params) {
    int kept = 0;
    for (int n = 1; n <= kSelectionNumbers; ++n) {
        if (n < params.mainFrom || n > params.mainTo) selection[n] = false;
        kept += selection[n];
    }
    // Numbers inside the range are kept only while they fit the type; one too many clears them
    // all.
    if (kept > params.mainCount) selection = {};
}

int distributionStartRow(int drawCount, int dataRows) {
    // The window ends with the selection row. 100 draws and 38 rows give start 64, so rows 64…100
    // are draws and row 101, the 38th, is the selection row. With fewer draws than rows, the
    // window starts at 1.
    return drawCount < dataRows ? 1 : std::max(drawCount - (dataRows - 2), 1);
}

std::vector<DistributionRow> associationRows(const DrawStore& store, const TypeParams& p, int topRow,
                                             int dataRows, int marking, const SelectionFlags& selection) {
    topRow = std::max(topRow, 1);
    const Window w = buildWindow(store, p, topRow, dataRows, selection);
    // Kinds 3…12 choose a single pattern; any other kind classifies associations.
    const bool single = marking >= kFirstSinglePattern && marking < kMarkingKinds;
    const CodeMatrix codes =
        single ? singlePattern(w.matrix, marking - kFirstSinglePattern + 1) : classifyAssociations(w.matrix);
    return windowRows(store, p, topRow, dataRows, w, [&](DistributionRow& row, int, int i) {
        for (int n = std::max(p.mainFrom, 1); n <= p.mainTo; ++n) {
            if (!w.matrix.drawn(i, n)) continue;
            // A single pattern passes code 0 together with the cell's membership; classification
            // passes the cell's code instead.
            int tile = associationTile(marking, single ? 0 : codes[i][n], single && codes[i][n] != 0);
            // On the selection row, weak tiles are shown strong, so only strong and plain tiles
            // appear there.
            if (row.selection) tile = tile == kTilePlain ? kTilePlain : kTileStrong;
            row.marks.push_back({n, tile});
        }
    });
}

std::vector<DistributionRow> temperatureRows(const DrawStore& store, const TypeParams& p,
                                             const ColdHotSettings& settings, int topRow, int dataRows,
                                             const SelectionFlags& selection) {
    topRow = std::max(topRow, 1);
    const Window w = buildWindow(store, p, topRow, dataRows, selection);
    const TemperatureRule rule = mainTemperatureRule(p, settings);
    return windowRows(store, p, topRow, dataRows, w, [&](DistributionRow& row, int r, int i) {
        // Draw r is classified as of draw r − 1 (draw 1 as of itself), and the selection row as of
        // the last draw. The temperature value itself becomes the tile.
        const int classifiedAt = row.selection ? store.count() : std::max(r - 1, 1);
        row.temperatures = temperaturesAt(store, rule, classifiedAt);
        for (int n = std::max(p.mainFrom, 1); n <= p.mainTo; ++n)
            if (w.matrix.drawn(i, n)) row.marks.push_back({n, static_cast<int>(row.temperatures[n])});
    });
}

}  // namespace qorvel
