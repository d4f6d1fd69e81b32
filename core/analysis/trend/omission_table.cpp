/*
 * Builds the three omission tables through one template, buildTable, which walks the chosen rows
 * oldest first and gives each column its own ColumnWalk. A walk carries a column's running state
 * from row to row, so rows must go in ascending order; finish then turns what was recorded into
 * the five statistics. The builders differ only in their column numbers and in the issue, presence
 * and last-column callbacks they pass. OmissionTable's members format the captions, cell texts and
 * statistics rows that the painters read.
 */
#include "core/analysis/trend/omission_table.h"

#include <algorithm>

#include "core/engine/segment_statistic.h"
#include "core/text/number_text.h"
#include "core/views/view_text.h"

namespace qorvel {
namespace {

// Walks one column down the rows, filling its cells and statistics.
class ColumnWalk {
  public:
    // A drawn cell closes the run of misses above it and records its length: miss, miss, drawn
    // gives cells 1, 2 and the number, recording 2, and two drawn rows in succession record 0. A
    // drawn first row records nothing.
    void step(bool drawn, int label, OmissionCell& cell) {
        if (drawn) {
            cell = {true, label};
            ++stats_.occurrences;
            if (!first_) record(previousDrawn_ ? 0 : previousValue_);
        } else {
            // A miss counts up from 1 at the top of the range or after a drawn row.
            cell = {false, (first_ || previousDrawn_) ? 1 : previousValue_ + 1};
        }
        first_ = false;
        previousDrawn_ = drawn;
        previousValue_ = cell.value;
    }
    OmissionColumnStatistics finish() {
        // recorded_ > 0 implies at least one occurrence, so the average never divides by zero;
        // otherwise maxOmission, averageOmission and lastOmission keep kNoOmission.
        if (recorded_ > 0) {
            stats_.maxOmission = maxOmission_;
            // The sum is divided by occurrences, not by the number of recorded omissions: drawn in
            // rows 3 and 4 of four rows records 2 and 0 over 2 occurrences, giving an average of
            // 1.
            stats_.averageOmission = static_cast<int>(roundHalfToEven(sum_, stats_.occurrences));
        }
        // An empty range or a drawn last row leaves the current omission at 0.
        stats_.currentOmission = (first_ || previousDrawn_) ? 0 : previousValue_;
        return stats_;
    }

  private:
    void record(int omission) {
        stats_.lastOmission = omission;
        sum_ += omission;
        maxOmission_ = recorded_ == 0 ? omission : std::max(maxOmission_, omission);
        ++recorded_;
    }

    OmissionColumnStatistics stats_;
    bool first_ = true, previousDrawn_ = false;
    int previousValue_ = 0;
    int64_t sum_ = 0;
    int maxOmission_ = 0, recorded_ = 0;
};

// Rows fromRow..toRow of `rowCount` (1-based); issue(row) is the draw's issue, present(row, value) says
// whether the column value occurs in the draw, text(row) is the last column. `table` brings the ordering
// and captions.
template <class Issue, class Present, class Text>
OmissionTable buildTable(OmissionTable table, int rowCount, int fromRow, int toRow, Issue&& issue,
                         Present&& present, Text&& text) {
    const std::vector<int>& columns = table.ordering.numbers;
    std::vector<ColumnWalk> walks(columns.size());
    // The range is clamped to 1..rowCount; first > last builds no rows, yet each column still gets
    // a default statistics entry.
    const int first = std::max(fromRow, 1), last = std::min(toRow, rowCount);
    for (int r = first; r <= last; ++r) {
        OmissionRow row;
        row.issue = issue(r);
        row.issueText = issueCaption(row.issue);
        row.cells.resize(columns.size());
        for (std::size_t s = 0; s < columns.size(); ++s)
            walks[s].step(present(r, columns[s]), columns[s], row.cells[s]);
        row.numbersText = text(r);
        table.rows.push_back(std::move(row));
    }
    for (auto& walk : walks) table.statistics.push_back(walk.finish());
    return table;
}

auto storeIssue(const DrawStore& store) {
    // The lambda holds the store by reference, so it must not outlive the build call; field 0 is
    // the issue.
    return [&store](int r) { return store.row(r).fields[0]; };
}

}  // namespace

std::vector<std::string> OmissionTable::header() const {
    std::vector<std::string> captions = {kOmissionIssueCaption};
    for (std::size_t s = 0; s < ordering.numbers.size(); ++s)
        captions.push_back(columnCaption(static_cast<int>(s)));
    captions.push_back(lastCaption);
    return captions;
}

std::string OmissionTable::columnCaption(int slot) const {
    // A slot outside the ordering shows 0, the value numberAtPosition returns there.
    const int n = ordering.numberAtPosition(slot + 1);
    return tails ? std::to_string(n) : twoDigitText(n);
}

std::string OmissionTable::cellText(const OmissionCell& cell) const {
    if (cell.drawn) return tails ? std::to_string(cell.value) : twoDigitText(cell.value);
    return std::to_string(cell.value);
}

std::vector<std::vector<std::string>> OmissionTable::statisticsRows() const {
    using Field = int OmissionColumnStatistics::*;
    // The fields follow the order of kOmissionStatisticsCaptions, so row k shows field k.
    constexpr Field fields[] = {
        &OmissionColumnStatistics::occurrences, &OmissionColumnStatistics::maxOmission,
        &OmissionColumnStatistics::averageOmission, &OmissionColumnStatistics::lastOmission,
        &OmissionColumnStatistics::currentOmission};
    std::vector<std::vector<std::string>> rows;
    for (std::size_t k = 0; k < kOmissionStatisticsCaptions.size(); ++k) {
        std::vector<std::string> row = {kOmissionStatisticsCaptions[k]};
        // The caption sits at index 0, so entry col matches grid column col.
        for (const auto& s : statistics) row.push_back(std::to_string(s.*fields[k]));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<int> OmissionTable::drawnColumns() const {
    std::vector<int> columns;
    columns.reserve(rows.size());
    // Only the first drawn cell counts, so a number row with several drawn columns joins the line
    // at its leftmost; a value outside the columns gives -1.
    for (const OmissionRow& row : rows) {
        const auto drawn =
            std::find_if(row.cells.begin(), row.cells.end(), [](const OmissionCell& c) { return c.drawn; });
        columns.push_back(drawn == row.cells.end() ? -1 : static_cast<int>(drawn - row.cells.begin()));
    }
    return columns;
}

int omissionDefaultFromRow(int drawCount) {
    // With 250 draws the range starts at row 151, covering rows 151…250; 100 draws or fewer start
    // at 1.
    return drawCount > kOmissionTableRows ? drawCount - kOmissionTableRows + 1 : 1;
}

OmissionTable buildNumberOmissionTable(const DrawStore& store, const TypeParams& params, int fromRow,
                                       int toRow, int kind) {
    // fields[0] is the issue and the numbers follow at 1…count, so clamping count keeps the reads
    // within a row.
    const int count = std::clamp(params.mainCount, 0, kDrawFields - 1);
    auto present = [&](int r, int n) {
        const auto& f = store.row(r).fields;
        return std::find(f.begin() + 1, f.begin() + 1 + count, n) != f.begin() + 1 + count;
    };
    auto text = [&](int r) {
        std::vector<int> numbers(store.row(r).fields.begin() + 1, store.row(r).fields.begin() + 1 + count);
        return numbersFollowedBy(numbers, " ");
    };
    OmissionTable table;
    table.ordering = orderNumbersByCategory(kind, params.mainFrom, params.mainTo);
    return buildTable(std::move(table), store.count(), fromRow, toRow, storeIssue(store), present, text);
}

OmissionTable buildTailOmissionTable(const DrawStore& store, const TypeParams& params, int fromRow, int toRow,
                                     int kind) {
    const int count = std::clamp(params.mainCount, 0, kDrawFields - 1);
    auto present = [&](int r, int tail) {
        const auto& f = store.row(r).fields;
        // Any field with the tail answers true, so a tail drawn twice counts once, while the last
        // column still lists every field's tail.
        for (int i = 1; i <= count; ++i)
            if (f[i] % kTailCount == tail) return true;
        return false;
    };
    auto text = [&](int r) {
        std::string line;
        for (int i = 1; i <= count; ++i) {
            if (i > 1) line += ' ';
            line += std::to_string(store.row(r).fields[i] % kTailCount);
        }
        return line;
    };
    OmissionTable table;
    table.tails = true;
    table.ordering = orderNumbersByCategory(kind, 0, kTailCount - 1);
    return buildTable(std::move(table), store.count(), fromRow, toRow, storeIssue(store), present, text);
}

bool valueRangeTooWide(int32_t minValue, int32_t maxValue) {
    // Widening to 64 bits keeps the span from overflowing: 0..100 is 101 columns and allowed,
    // while 0..101 is too wide. A maximum below the minimum counts as not too wide and yields no
    // columns.
    return static_cast<int64_t>(maxValue) - minValue + 1 > kMaxValueColumns;
}

OmissionTable buildValueOmissionTable(const std::vector<int32_t>& series, const std::vector<int32_t>& issues,
                                      int32_t minValue, int32_t maxValue, int fromRow, int toRow, int kind) {
    OmissionTable table;
    // The caption is set before the early return, so even the empty table of a too-wide range
    // names its last column.
    table.lastCaption = kOmissionValueCaption;
    if (valueRangeTooWide(minValue, maxValue)) return table;
    table.ordering = orderNumbersByCategory(kind, minValue, maxValue);
    // Taking the shorter vector's length as the row count keeps both lambdas' indexes within their
    // vectors.
    const int count = static_cast<int>(std::min(series.size(), issues.size()));
    auto issue = [&](int r) { return issues[static_cast<std::size_t>(r - 1)]; };
    auto present = [&](int r, int value) { return series[static_cast<std::size_t>(r - 1)] == value; };
    auto text = [&](int r) { return twoDigitText(series[static_cast<std::size_t>(r - 1)]); };
    return buildTable(std::move(table), count, fromRow, toRow, issue, present, text);
}

}  // namespace qorvel
