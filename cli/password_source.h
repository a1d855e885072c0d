#pragma once

#include <optional>
#include <string>

#include "secure_bytes.h"

enum class PasswordUse { Encrypt, Decrypt };

// The password as the user gave it, not yet converted: the first line of
// passwordFile when one is given, otherwise typed on the terminal without
// echo. For encryption the terminal asks twice and the entries must match,
// and the password must not be empty. Failures throw CliError.
SecureBytes ObtainPassword(const std::optional<std::string>& passwordFile, PasswordUse use);
