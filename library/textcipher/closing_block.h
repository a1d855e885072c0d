#pragma once

#include "common/byte_string.h"

namespace qavlin {

// Appends the maker block that closes ciphertexts and public-key streams:
// CR LF, rule, maker line, web address, rule, CR LF.
void AppendMakerBlock(CByteString& out);

}  // namespace qavlin
