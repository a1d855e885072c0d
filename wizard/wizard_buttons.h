#pragma once

namespace qavlin::lumeric {

// The wizard buttons a page can ask its sheet to enable, combined with |.
// The values are those of the property-sheet wizards this program follows.
enum : int {
    PSWIZB_BACK = 1,
    PSWIZB_NEXT = 2,
    PSWIZB_FINISH = 4
};

}  // namespace qavlin::lumeric
