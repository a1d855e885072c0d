#pragma once

#include <string>

namespace qavlin::exchange {

// How a message names a character: "U+1F600 (😀)" for a character that
// shows as itself, "U+0301" alone for one that is invisible, combines with
// its neighbour, or would act on a terminal (controls, format characters,
// spaces other than U+0020, combining marks, variation selectors).
std::string DescribeCharacter(char32_t c);

}  // namespace qavlin::exchange
