#include "help_text.h"

#include "errors.h"
#include "qavlin32.h"

namespace {

constexpr const char* kUsage = R"(Usage: qavlin encrypt [FILE] [options]
       qavlin decrypt [FILE] [options]

Encrypts a text with a password into a printable ciphertext block, or
decrypts the first ciphertext block found in the input. The input is FILE,
or standard input when FILE is missing or "-"; the result goes to standard
output. Nothing is written when a command fails.

Options:
  -o, --output FILE         write the result to FILE instead of standard output
      --password-file FILE  take the password from the first line of FILE
                            (without its line break); without this option
                            the password is asked on the terminal, twice
                            when encrypting
      --raw                 pass the text and password bytes unchanged: no
                            code-page or line-break conversion either way
  -h, --help                show this help
      --version             show the versions of qavlin and the library

Texts and passwords are UTF-8. Before encryption they are converted to
Windows code page 932 (Shift-JIS), and the text's line breaks become CR LF:
the form in which the Lumeric wizard and other programs of this format
exchange texts. A decrypted text comes back as UTF-8 with LF line breaks.
A character that code page 932 cannot hold is an error, never replaced.
A text may have at most 7127 bytes in code page 932 (a CR LF counts two).
Only the first 21 bytes of a password take part in the encryption.
The ciphertext is written with LF line breaks (CR LF with --raw); readers
ignore line breaks, spaces and any text around the block.

Exit status:
)";

}  // namespace

std::string HelpText()
{
    std::string text = kUsage;
    for (const ExitStatusRow& row : ExitStatusTable())
        text += "  " + std::to_string(static_cast<int>(row.status)) + "  " + row.meaning + "\n";
    return text;
}

std::string VersionText()
{
    return "qavlin " QAVLIN_CLI_VERSION "\nQavlin32 library version " + std::to_string(GetThisVersionC()) + "\n";
}
