#pragma once

#include <string_view>

#include "secure_bytes.h"

namespace qavlin::exchange {

// Texts inside ciphertexts carry CR LF line breaks. On the way in, LF,
// CR LF and a lone CR (an old Mac file) each become one CR LF, so a file
// written on Windows does not end up with CR CR LF. On the way out, CR LF
// becomes LF, the line break of this platform's terminals and files.
SecureBytes ToCrLf(std::string_view text);
SecureBytes CrLfToLf(std::string_view text);

}  // namespace qavlin::exchange
