// Labels whose texts the program sets as it runs: a status, a count, a page number, a message or a title.
#pragma once

#include <QLabel>

namespace qorvel {

// Such a label never widens its window past the screen: a long text shows what fits, and the rest once the
// window is wider.
inline void letTextOverflow(QLabel* label) {
    label->setMinimumWidth(1);
}

}  // namespace qorvel
