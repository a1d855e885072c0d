#include "help_text.h"

#include "errors.h"
#include "qavlin32.h"

namespace {

constexpr const char* kUsage = R"(Usage: qavlin encrypt [FILE] [options]
       qavlin decrypt [FILE] [options]

Encrypts a text with a password into a printable ciphertext block, or
decrypts the first ciphertext block found in the input. The text comes from
FILE, or from standard input when FILE is missing or "-"; the result goes to
standard output.

Options:
  -o, --output FILE         write the result to FILE instead of standard output
      --password-file FILE  take the password from the first line of FILE
                            (without its line break) instead of asking on
                            the terminal; encrypt asks twice
      --raw                 pass the text and password bytes unchanged: no
                            code-page or line-break conversion either way
  -h, --help                show this help
      --version             show the versions of qavlin and the library

Texts and passwords are UTF-8. They are converted to Windows code page 932
(Shift-JIS) before encryption, and text line breaks become CR LF, which is
how the Lumeric wizard and other programs of this format exchange them; a
decrypted text comes back as UTF-8 with LF line breaks. A character that
code page 932 cannot hold is an error, never replaced. A text may have at
most 7127 bytes in code page 932 (a CR LF counts two). Only the first 21
bytes of a password take part in the encryption.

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
    const int library = GetThisVersionC();
    return "qavlin " QAVLIN_CLI_VERSION "\nQavlin32 library version " + std::to_string(library / 10000) + "." +
           std::to_string(library / 100 % 100) + " (" + std::to_string(library) + ")\n";
}
