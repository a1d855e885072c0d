#include "password_source.h"

#include "errors.h"
#include "file_io.h"
#include "terminal_prompt.h"

SecureBytes ObtainPassword(const std::optional<std::string>& passwordFile, PasswordUse use)
{
    SecureBytes password = passwordFile ? ReadFirstLine(*passwordFile) : ReadHiddenLine("Password: ");
    if (use == PasswordUse::Encrypt) {
        // A ciphertext under an empty password protects nothing.
        if (password.empty())
            throw CliError(ExitStatus::Password,
                           passwordFile ? "the password is empty: the first line of '" + *passwordFile + "' is empty"
                                        : "the password is empty");
        if (!passwordFile && ReadHiddenLine("Repeat password: ") != password)
            throw CliError(ExitStatus::Password, "the passwords do not match");
    }
    return password;
}
