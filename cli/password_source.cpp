#include "password_source.h"

#include <algorithm>

#include "errors.h"
#include "exchange_text.h"
#include "file_io.h"
#include "terminal_prompt.h"

namespace qavlin::cli {

using exchange::SecureBytes;
using exchange::View;

namespace {

SecureBytes AsGiven(const std::optional<std::string>& passwordFile, PasswordUse use)
{
    SecureBytes password = passwordFile ? ReadFirstLine(*passwordFile) : ReadHiddenLine("Password: ");
    // Whatever is made under an empty password protects nothing, and nothing
    // is ever made under one.
    if (password.empty())
        throw CliError(ExitStatus::Password,
                       passwordFile && *passwordFile != "-"
                           ? "the password is empty: the first line of '" + *passwordFile + "' is empty"
                           : "the password is empty");
    if (use == PasswordUse::New && !passwordFile && ReadHiddenLine("Repeat password: ") != password)
        throw CliError(ExitStatus::Password, "the passwords do not match");
    return password;
}

}  // namespace

SecureBytes ObtainPassword(const std::optional<std::string>& passwordFile, bool raw, PasswordUse use)
{
    SecureBytes password = AsGiven(passwordFile, use);
    if (!raw) password = Converted(exchange::ToExchangePassword(View(password)), View(password), Subject::Password);
    // The library takes zero-terminated passwords: a zero byte would cut it.
    if (std::find(password.begin(), password.end(), '\0') != password.end())
        throw CliError(ExitStatus::Password, "the password contains a zero byte");
    password.push_back('\0');
    return password;
}

}  // namespace qavlin::cli
