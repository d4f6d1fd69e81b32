// Plain draw-history text: one draw a line, the issue followed by the main and then the special numbers,
// separated by blanks. Used for the bundled sample histories and the command-line tool's --draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/result.h"
#include "core/types/lottery_type.h"
#include "core/workspace/draw_store.h"

namespace qorvel {

struct Workspace;

struct ParsedDrawText {
    std::vector<DrawFields> draws;
    std::vector<int> lines;  // the text line of each draw, 1-based
};

// Parses the text (GBK or ASCII). Empty lines are skipped. Each line needs the issue and
// mainCount + specialCount numbers; a shorter line or a non-number fails, naming the first bad line.
Result<ParsedDrawText> parseDrawText(std::string_view text, const TypeParams& params);

// Fails on the first draw other than the forecast row (issue 9999999) with a number outside the current
// type's ranges, as the import reports it
// ("第3行: 红号必须在1到33之间").
Status checkDrawTextRanges(const ParsedDrawText& parsed, const Workspace& ws);

// The numbers fields[first] .. fields[first + count - 1] in two digits, `between` between two of them and
// `after` after the last; nothing for no numbers. Fields past the record are left out.
std::string numbersText(const DrawFields& fields, int first, int count, std::string_view between = " ",
                        std::string_view after = "");

// How drawNumbersText writes a draw: each zone through numbersText, and a mark before the special zone.
struct DrawTextStyle {
    std::string_view between = " ";
    std::string_view after = " ";
    std::string_view beforeSpecials = "-";
};

// The main numbers of a draw, then, when specialCount > 0, the mark and the special numbers.
std::string drawNumbersText(const DrawFields& fields, int mainCount, int specialCount,
                            const DrawTextStyle& style = {});

// Fills the store with the draws (in the order given) without touching its file.
void loadDrawsIntoStore(DrawStore& store, const std::vector<DrawFields>& draws);

}  // namespace qorvel
