// The 转换表 of the 转换法杀号 sub-page: the indicators it offers, their values over the draws, the table's
// columns and texts, the export of one column and the series "指标剖析" hands over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/analysis/trend/conversion/conversion_cascade.h"
#include "core/engine/dissection_input.h"
#include "core/types/lottery_type.h"
#include "core/workspace/draw_store.h"

namespace qorvel {

struct Workspace;

struct ConversionIndicator {
    const char* code;
    const char* name;
};
// The items of the indicator combos, in order.
const std::vector<ConversionIndicator>& conversionIndicators();
// A combo item: the code, blanks and the name.
std::string conversionIndicatorItem(const ConversionIndicator& i);
// The value column's caption for a code: the name in the list, else the catalogue's name; empty for a code
// outside the catalogue.
std::string conversionCaption(const Workspace& ws, const std::string& code);

// The indicator's value at rows first…last (1-based) of ws.mainStore; the cursor is returned.
std::vector<int32_t> indicatorValues(Workspace& ws, const std::string& code, int first, int last);

// "01 02 03 04 05 06 " and, for a type with special numbers, "-" and those likewise.
std::string conversionNumbersText(const DrawRecord& row, const TypeParams& params, bool withSpecial);
// The issue column: "预测区" for the forecast row.
std::string conversionIssueText(int32_t issue);

// "期数", [“开奖号”], the caption, "转换1" … "转换N".
std::vector<std::string> conversionHeader(const std::string& caption, int levels, bool withNumbers);
// "指标值", "转换1" … "转换200": the columns "要分析的列" offers.
std::string conversionColumnName(int level);

// The cascade of the whole history.
struct ConversionTable {
    std::string code, caption;
    std::vector<int32_t> issues;
    ConversionCascade cascade{kConversionLevels};
};
ConversionTable buildConversionTable(Workspace& ws, const std::string& code, int levels = kConversionLevels);

// "导出指定列": the header and every row as column 0, four blanks and the chosen column.
std::vector<std::string> conversionExportLines(const ConversionTable& t, int level);
// "指标剖析" of one column: the whole column, its extremes (widened to mainCount values when equal), the
// caption as title, starting 36 draws before the end.
DissectionInput conversionDissection(const ConversionTable& t, int level, int mainCount);

}  // namespace qorvel
