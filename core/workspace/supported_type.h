// Making a slot of the type table current when the slot may describe a game the program cannot work with:
// the type file is the user's and may hold anything.
#pragma once

#include "core/text/result.h"
#include "core/workspace/workspace.h"

namespace qorvel {

// Applies slot currentSlot as Workspace::applyCurrentType does. When its parameters fail checkTypeParams the
// workspace takes the default parameters (six of 1..33 and one of 1..16) and their zone bounds instead,
// and the failure says so; the slot in the table is left as it is.
Status applySupportedCurrentType(Workspace& ws, bool forTypeChange);

}  // namespace qorvel
