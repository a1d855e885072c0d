/*
 * Builds the --help and --version texts. Usage is one string assembled from raw literals and the
 * limits the program and library define, so the printed numbers follow those constants. HelpText
 * then appends one line per exit status from ExitStatusTable, and VersionText joins the program's
 * version with the number the loaded library reports.
 */
#include "help_text.h"

#include "errors.h"
#include "file_io.h"
#include "key_commands.h"
#include "qavlin32.h"

namespace qavlin::cli {

namespace {

// Ends with the heading "Exit status:" and a line break, with nothing after it; HelpText supplies
// the rows beneath that heading, so the two must be kept in step.
std::string Usage()
{
    // Each value spliced in between the raw literals is converted to text where it stands, such as
    // the default key size, the key size list, the input limit and the library's text and password
    // limits. A changed constant therefore changes the help without editing this text.
    return R"(Usage: qavlin encrypt [FILE] [options]
       qavlin decrypt [FILE] [options]
       qavlin key public [--bits N] [options]
       qavlin key exchange [PUBLIC_KEY_FILE] --shared-key-out FILE [options]
       qavlin key recover [ENCRYPTION_KEY_FILE] [options]

encrypt  encrypts a text with a password into a printable ciphertext block
decrypt  decrypts the first ciphertext block found in the input
key public    makes your public-key stream from a password, to hand out
key exchange  reads someone's public-key stream, makes a shared key into
              --shared-key-out FILE and the encryption-key stream to send back
key recover   recovers the same shared key from the encryption-key stream
              and the password of your public key (a wrong password is not
              detected: it gives a different key)

The input is the file named, or standard input when it is missing or "-";
decrypt and the key commands find their blocks anywhere in it, and read at
most )" + std::string(kMaxInputText) + R"(. The result goes to standard output.

Options (long options only in full; "--" ends the options):
  -o, --output FILE         write the result to FILE instead of standard output
      --password-file FILE  take the password from the first line of FILE
                            (without its line break; "-": standard input,
                            when the text comes from a FILE); without this
                            option the password is asked on the terminal,
                            twice for encrypt and key public. Passwords
                            never go on the command line.
      --all                 decrypt: decrypt every block of the input, in
                            order, and join the texts
      --split               encrypt: write a text longer than one block as
                            consecutive blocks, cut at line breaks where
                            possible; decrypt --all joins them again
      --raw                 pass the text and password bytes unchanged: no
                            code-page or line-break conversion either way
      --bits N              key size of key public (default )" + std::to_string(kDefaultKeyBits) + R"(), one of
                            )" + KeySizeList() + R"(
      --shared-key-out FILE where key exchange keeps the shared key; shared
                            keys are written readable by their owner only
  -q, --quiet               no warnings (a longer password, more blocks)
  -h, --help                show this help
      --version             show the versions of qavlin and the library

Nothing is written when a command fails. Each output goes to a temporary
file beside it, renamed over it when the whole command has succeeded; an
existing output survives a full disk or an interruption. Standard output,
devices, FIFOs and files with several hard links are written in place.
Both outputs of key exchange appear together or not at all, and must be
two different files.

When more blocks follow the one decrypt uses, it says so. A block quoted
in a mail reply ("> " or "| " before its lines) is unquoted and tried
again when it fails as given.

Texts and passwords are UTF-8. Before use they are converted to Windows
code page 932 (Shift-JIS), and the text's line breaks (LF, CR LF or a lone
CR) become CR LF: the form in which the Lumeric wizard and other programs of
this format exchange texts. A decrypted text comes back as UTF-8 with LF
line breaks. 〜 ‖ − — ¢ £ ¬ ¥ ‾ are written as the characters code page 932
holds for them, as Windows does, and come back as ～ ∥ － ― ￠ ￡ ￢ \ ~.
Any other character that code page 932 cannot hold is an error, never
replaced. A text may have at most )" + std::to_string(QAVLIN_MAX_TEXT_LENGTH) + R"( bytes in code page 932 (a CR LF
counts two). Only the first )" + std::to_string(QAVLIN_TEXT_PASSWORD_BYTES_USED) + R"( bytes of a password take part in text
encryption; a key password may have up to )" + std::to_string(QAVLIN_MAX_KEY_PASSWORD_LENGTH) + R"( bytes. Ciphertexts and key
streams are written with LF line breaks (CR LF with --raw); readers ignore
line breaks, spaces and any text around the block.

What the format protects and what it does not (same password, same block;
no tamper detection; offline password guessing): see the README's section
"Security: what the format protects".

Exit status:
)";
}

}  // namespace

// The table order is the printed order.
std::string HelpText()
{
    std::string text = Usage();
    // Each row becomes two spaces, the status as a number, two spaces and its meaning, e.g. "  1
    // " followed by the meaning of Usage, then a line break.
    for (const ExitStatusRow& row : ExitStatusTable())
        text += "  " + std::to_string(static_cast<int>(row.status)) + "  " + row.meaning + "\n";
    return text;
}

// The program's version must be a string literal, since it is joined to the adjacent literals at
// compile time.
std::string VersionText()
{
    // The library's version is a number asked of the library at run time, converted with
    // to_string.
    return "qavlin " QAVLIN_CLI_VERSION "\nQavlin32 library version " + std::to_string(GetThisVersionC()) + "\n";
}

}  // namespace qavlin::cli
