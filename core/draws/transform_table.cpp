#include "core/draws/transform_table.h"

#include "core/draws/draw_text.h"
#include "core/draws/history_edit.h"
#include "core/text/number_text.h"

namespace qorvel {

TransformTableRow transformTableRow(const DrawFields& fields, const TypeParams& params, bool withSpecials) {
    TransformTableRow row;
    row.issue = fields[0];
    for (int i = 1; i <= params.mainCount && i < kDrawFields; ++i)
        if (fields[i] >= 0 && fields[i] < 64) row.drawn |= uint64_t{1} << fields[i];
    row.text = numbersText(fields, 1, params.mainCount, " ", " ");
    if (withSpecials)
        row.text += "| " + numbersText(fields, params.mainCount + 1, effectiveSpecialCount(params), ",", ",");
    return row;
}

}  // namespace qorvel
