#pragma once

#include <string_view>

#include "secure_bytes.h"

// Texts inside ciphertexts carry CR LF line breaks; texts on this platform
// carry LF. Neither conversion touches a lone CR, and a CR LF that is already
// there is kept, so a file written on Windows does not end up with CR CR LF.
SecureBytes LfToCrLf(std::string_view text);
SecureBytes CrLfToLf(std::string_view text);
