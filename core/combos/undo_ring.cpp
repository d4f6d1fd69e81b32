/*
 * Tracks which of five snapshot slots is current and how many undo steps remain. When the ring
 * wraps onto the oldest slot, the oldest slot moves on. undoFileName names each slot's file.
 */
#include "core/combos/undo_ring.h"

namespace qorvel {

void UndoRing::push() {
    if (current < 0) {
        oldest = current = 0;
        steps = 0;
        return;
    }
    current = (current + 1) % kUndoSlots;
    if (current == oldest) oldest = (current + 1) % kUndoSlots;
    if (steps < kMaxUndoSteps) ++steps;
}

bool UndoRing::stepBack() {
    if (steps <= 0) return false;
    --steps;
    current = current == 0 ? kUndoSlots - 1 : current - 1;
    return true;
}

std::string undoFileName(int slot) {
    return "hfset" + std::to_string(slot) + ".zh";
}

}  // namespace qorvel
