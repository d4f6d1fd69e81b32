// Every catalogue code on the first 300 draws of the bundled history must reproduce the recorded values.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/engine/indicator_catalogue.h"
#include "core/engine/indicators.h"
#include "core/text/file_io.h"
#include "tests/core/engine/engine_test_support.h"

namespace qorvel {
namespace {

// Rows of the golden table after its header, so the table must hold one more row than this, as
// checked below.
constexpr int kGoldenDraws = 300;
// After this many wrong values the test returns, so a broken kernel yields a short failure list
// instead of one line per code and draw.
constexpr int kReportedMismatches = 20;

// Splits on newlines and then on tabs. Blank lines are skipped, so a trailing newline adds no row,
// and an empty cell between two tabs is kept as an empty string.
std::vector<std::vector<std::string>> readTable(const std::string& text) {
    std::vector<std::vector<std::string>> table;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        table.push_back(cells);
    }
    return table;
}

TEST(IndicatorGolden, FirstDrawsOfTheSampleHistoryReproduceTheRecordedValues) {
    auto bytes = readFileBytes(QORVEL_TEST_DATA_DIR "/golden/indicators_ssq300.tsv");
    ASSERT_TRUE(bytes.ok());
    const auto table = readTable(*bytes);
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kGoldenDraws + 1));

    const auto catalogue = indicatorCatalogue();
    std::vector<std::string> header{"issue"};
    for (const CatalogueEntry& entry : catalogue) header.emplace_back(entry.code);
    ASSERT_EQ(table[0], header) << "the golden header must list the catalogue codes in catalogue order";

    auto ws = testing::sampleWorkspace(kGoldenDraws);
    int mismatches = 0;
    // Row r of the table is checked at cursor position r, starting at 1; column 0 holds the issue
    // and column c+1 holds the value of catalogue[c].
    for (int r = 1; r <= kGoldenDraws; ++r) {
        ws->mainStore.setCursor(r);
        const auto& expected = table[r];
        ASSERT_EQ(expected[0], std::to_string(ws->mainStore.field(0)));
        for (std::size_t c = 0; c < catalogue.size(); ++c) {
            const int32_t value = indicatorValue(*ws, catalogue[c].code);
            if (std::to_string(value) == expected[c + 1]) continue;
            ADD_FAILURE() << "issue " << expected[0] << " code " << catalogue[c].code << ": expected "
                          << expected[c + 1] << ", got " << value;
            if (++mismatches >= kReportedMismatches) return;
        }
        // indicatorValue must leave the cursor where it found it, since every code on the row is
        // read at that same cursor.
        ASSERT_EQ(ws->mainStore.cursor(), r) << "the cursor must stay on the draw";
    }
}

}  // namespace
}  // namespace qorvel
