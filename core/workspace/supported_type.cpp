#include "core/workspace/supported_type.h"

#include "core/types/type_check.h"

namespace qorvel {

Status applySupportedCurrentType(Workspace& ws, bool forTypeChange) {
    ws.applyCurrentType(forTypeChange);
    Status supported = checkTypeParams(ws.params);
    if (supported) return {};
    ws.params = TypeParams{};
    ws.zones = buildZoneBounds(ws.params.mainTo);
    return Failure{ws.types.slots[ws.currentSlot].name + ": " + supported.error() + ", 已改用默认参数"};
}

}  // namespace qorvel
