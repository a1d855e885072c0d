#pragma once

#include <string_view>

#include "code_page_932.h"

namespace qavlin::exchange {

// The form in which texts and passwords reach the library: code page 932,
// texts with CR LF line breaks, as the Windows programs and the wizard
// exchange them, and never a zero byte (the library reads up to the first
// one). Error positions refer to the input as given.

// A UTF-8 text with any line breaks -> code page 932 with CR LF.
Conversion ToExchangeText(std::string_view utf8);

// A decrypted text in code page 932 with CR LF -> UTF-8 with LF.
Conversion FromExchangeText(std::string_view cp932);

// A UTF-8 password -> code page 932; its bytes are taken as they are.
Conversion ToExchangePassword(std::string_view utf8);

}  // namespace qavlin::exchange
