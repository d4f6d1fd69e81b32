/*
 * Pops the top value, giving 0 instead of failing when empty.
 */
#include "core/engine/group_stack.h"

namespace qorvel {

int32_t GroupStack::pop() {
    if (values_.empty()) return 0;
    int32_t v = values_.back();
    values_.pop_back();
    return v;
}

}  // namespace qorvel
