#include "core/draws/transform_table.h"

#include "core/draws/history_edit.h"
#include "core/text/number_text.h"

namespace qorvel {

TransformTableRow transformTableRow(const DrawFields& fields, const TypeParams& params, bool withSpecials) {
    TransformTableRow row;
    row.issue = fields[0];
    for (int i = 1; i <= params.mainCount && i < kDrawFields; ++i) {
        if (fields[i] >= 0 && fields[i] < 64) row.drawn |= uint64_t{1} << fields[i];
        row.text += twoDigitText(fields[i]) + " ";
    }
    if (withSpecials) {
        row.text += "| ";
        for (int i = 1; i <= effectiveSpecialCount(params) && params.mainCount + i < kDrawFields; ++i)
            row.text += twoDigitText(fields[params.mainCount + i]) + ",";
    }
    return row;
}

}  // namespace qorvel
