#pragma once

#include <string_view>

#include "secure_bytes.h"

// The form in which texts and passwords reach the library: code page 932,
// texts with CR LF line breaks, as the Windows program and the wizard
// exchange them. Conversion failures throw CliError.

// A UTF-8 text with LF line breaks -> code page 932 with CR LF.
SecureBytes ToExchangeText(std::string_view utf8);

// A decrypted text in code page 932 with CR LF -> UTF-8 with LF.
SecureBytes FromExchangeText(std::string_view cp932);

// A UTF-8 password -> code page 932; its bytes are taken as they are.
SecureBytes ToExchangePassword(std::string_view utf8);
