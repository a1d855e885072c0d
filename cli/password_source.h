#pragma once

#include <optional>
#include <string>

#include "secure_bytes.h"

namespace qavlin::cli {

enum class PasswordUse {
    New,       // makes something: asked twice on the terminal
    Existing,  // opens something: asked once
};

// The password in the form the library takes: the first line of
// passwordFile when one is given ("-": standard input), otherwise typed on
// the terminal without echo; converted from UTF-8 to code page 932 unless
// raw; zero-terminated. An empty password is refused. Failures throw
// CliError.
exchange::SecureBytes ObtainPassword(const std::optional<std::string>& passwordFile, bool raw, PasswordUse use);

}  // namespace qavlin::cli
