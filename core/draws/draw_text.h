// Plain draw-history text: one draw a line, the issue followed by the main and then the special numbers,
// separated by blanks. Used for the bundled sample histories and the command-line tool's --draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/draws/draw_store.h"
#include "core/text/result.h"
#include "core/types/lottery_type.h"

namespace qorvel {

struct Workspace;

struct ParsedDrawText {
    std::vector<DrawFields> draws;
    std::vector<int> lines;  // the text line of each draw, 1-based
};

// Parses the text (GBK or ASCII). Empty lines are skipped. Each line needs the issue and
// mainCount + specialCount numbers; a shorter line or a non-number fails, naming the first bad line.
Result<ParsedDrawText> parseDrawText(std::string_view text, const TypeParams& params);

// Fails on the first draw with a number outside the current type's ranges, as the import reports it
// ("第3行: 红号必须在1到33之间").
Status checkDrawTextRanges(const ParsedDrawText& parsed, const Workspace& ws);

// Fills the store with the draws (in the order given) without touching its file.
void loadDrawsIntoStore(DrawStore& store, const std::vector<DrawFields>& draws);

}  // namespace qorvel
