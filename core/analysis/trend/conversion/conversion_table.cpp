/*
 * Supplies the conversion table's pieces: the fixed indicator list and its captions, the
 * indicator's values over the store's rows, texts for issues and numbers, header columns, and the
 * full-history cascade. buildConversionTable pushes every row's value into a ConversionCascade and
 * keeps the issues in the same index order. The export and dissection functions then read one
 * level of that cascade row by row.
 */
#include "core/analysis/trend/conversion/conversion_table.h"

#include <algorithm>

#include "core/draws/draw_text.h"
#include "core/engine/derived_series.h"
#include "core/engine/indicator_catalogue.h"
#include "core/engine/indicators.h"
#include "core/text/number_text.h"
#include "core/workspace/draw_store.h"
#include "core/workspace/workspace.h"

namespace qorvel {
namespace {

constexpr const char* kIssueCaption = "期数";
constexpr const char* kNumbersCaption = "开奖号";
constexpr const char* kValueColumnCaption = "指标值";
constexpr const char* kLevelCaption = "转换";
constexpr const char* kExportSeparator = "    ";

}  // namespace

const std::vector<ConversionIndicator>& conversionIndicators() {
    // Built once on first use; its order is the order of the combo items.
    static const std::vector<ConversionIndicator> list = {
        {"z_num1", "主号一"},
        {"z_num2", "主号二"},
        {"z_num3", "主号三"},
        {"z_num4", "主号四"},
        {"z_num5", "主号五"},
        {"xc51", "跨度(极差)"},
        {"xh51", "极和"},
        {"z_pd", "偏度"},
        {"z_sd", "散度"},
        {"z_aver", "平均值"},
        {"z_dsgs", "大数个数"},
        {"z_jsgs", "奇数个数"},
        {"z_zsgs", "质数个数"},
        {"z_cmgs", "遗传号个数"},
        {"z_wzgs", "号码组数"},
        {"z_lmzs", "连码组数"},
        {"z_nmzs", "邻码组数"},
        {"z_ac", "AC值"},
        {"z_lwr_lmgs", "冷码个数"},
        {"z_lwr_wmgs", "温码个数"},
        {"z_lwr_rmgs", "热码个数"},
        {"z_3fq_1qgs", "三分区的一区个数"},
        {"z_3fq_2qgs", "三分区的二区个数"},
        {"z_3fq_3qgs", "三分区的三区个数"},
        {"z_c3y0", "除3余0的号码个数"},
        {"z_c3y1", "除3余1的号码个数"},
        {"z_c3y2", "除3余2的号码个数"},
        {"z_c4y0", "除4余0的号码个数"},
        {"z_c4y1", "除4余1的号码个数"},
        {"z_c4y2", "除4余2的号码个数"},
        {"z_c4y3", "除4余3的号码个数"},
        {"z_c5y0", "除5余0的号码个数"},
        {"z_c5y1", "除5余1的号码个数"},
        {"z_c5y2", "除5余2的号码个数"},
        {"z_c5y3", "除5余3的号码个数"},
        {"z_c5y4", "除5余4的号码个数"},
        {"z_zdjj", "最大邻位间距"},
        {"z_zxjj", "最小邻位间距"},
        {"z_jjgs", "邻位间距个数"},
        {"z_hw", "和尾"},
    };
    return list;
}

std::string conversionIndicatorItem(const ConversionIndicator& i) {
    // The code, two blanks, then the name.
    return std::string(i.code) + "  " + i.name;
}

std::string conversionCaption(const Workspace& ws, const std::string& code) {
    // The fixed list wins over the catalogue; a code in neither gives an empty caption.
    for (const ConversionIndicator& i : conversionIndicators())
        if (code == i.code) return i.name;
    const CatalogueEntry* entry = findCatalogueEntry(code);
    return entry ? displayName(*entry, ws.specialLabel()) : std::string();
}

std::vector<int32_t> indicatorValues(Workspace& ws, const std::string& code, int first, int last) {
    std::vector<int32_t> values;
    DrawStore& store = ws.mainStore;
    CursorReturn back(store);
    // Rows are clamped to the store; each evaluation reads the row at the cursor, and CursorReturn
    // hands the cursor back afterwards.
    for (int r = std::max(first, 1); r <= std::min(last, store.count()); ++r) {
        store.setCursor(r);
        values.push_back(indicatorValue(ws, code));
    }
    return values;
}

std::string conversionNumbersText(const DrawRecord& row, const TypeParams& params, bool withSpecial) {
    // Specials are added only when they are asked for and the type has them.
    const bool specials = withSpecial && params.hasSpecial;
    return drawNumbersText(row.fields, params.mainCount, specials ? params.specialCount : 0);
}

std::string conversionIssueText(int32_t issue) {
    // The forecast issue shows as text instead of its number.
    return issue == kForecastIssue ? "预测区" : std::to_string(issue);
}

std::string conversionColumnName(int level) {
    // Level 0 is the value column; level 3 gives "转换3".
    return level == 0 ? kValueColumnCaption : kLevelCaption + std::to_string(level);
}

std::vector<std::string> conversionHeader(const std::string& caption, int levels, bool withNumbers) {
    std::vector<std::string> header = {kIssueCaption};
    if (withNumbers) header.push_back(kNumbersCaption);
    header.push_back(caption);
    for (int k = 1; k <= levels; ++k) header.push_back(conversionColumnName(k));
    return header;
}

ConversionTable buildConversionTable(Workspace& ws, const std::string& code, int levels) {
    // The cascade's depth is the levels argument, clamped by the cascade itself.
    ConversionTable t{code, conversionCaption(ws, code), {}, ConversionCascade(levels)};
    const DrawStore& store = ws.mainStore;
    // Cascade row i and issues[i] both come from store row i + 1, which the export relies on.
    for (int32_t v : indicatorValues(ws, code, 1, store.count())) t.cascade.push(v);
    for (int r = 1; r <= store.count(); ++r) t.issues.push_back(store.row(r).fields[0]);
    return t;
}

std::vector<std::string> conversionExportLines(const ConversionTable& t, int level) {
    std::vector<std::string> lines = {std::string(kIssueCaption) + kExportSeparator +
                                      (level == 0 ? t.caption : conversionColumnName(level))};
    for (int r = 0; r < t.cascade.rows(); ++r)
        lines.push_back(conversionIssueText(t.issues[static_cast<std::size_t>(r)]) + kExportSeparator +
                        std::to_string(t.cascade.at(r, level)));
    return lines;
}

DissectionInput conversionDissection(const ConversionTable& t, int level, int mainCount) {
    DissectionInput input;
    input.title = level == 0 ? t.caption : conversionColumnName(level);
    for (int r = 0; r < t.cascade.rows(); ++r) input.series.push_back(t.cascade.at(r, level));
    if (!input.series.empty()) {
        const auto [low, high] = std::minmax_element(input.series.begin(), input.series.end());
        input.seriesMin = *low;
        input.seriesMax = *high;
    }
    // A flat column is widened so it spans mainCount values: min = max = 4 with mainCount 5 gives
    // 4…8.
    if (input.seriesMin == input.seriesMax) input.seriesMax = input.seriesMin + mainCount - 1;
    // With 100 rows and a 36-draw lead the cursor starts at row 64; with 37 rows or fewer it
    // starts at row 1.
    input.cursorRow = std::max(1, t.cascade.rows() - kDissectionLeadDraws);
    return input;
}

}  // namespace qorvel
