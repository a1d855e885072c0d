// Vectors for the text functions: ciphertexts for a table of texts and
// passwords, their decryptions, and decryptions of altered ciphertexts that
// exercise every failure code.
#include <cstdio>
#include <string>
#include <vector>

#include "qavlin32.h"
#include "vector_file.h"
#include "vector_sources.h"

namespace {

constexpr int kNaturalSize = -1;  // textSize = length + 1, as every caller passes it
constexpr int kAnyResult = -1;    // the case records whatever the library does

struct EncryptCase {
    const char* why;
    std::string text;
    std::string password;
    int textSize = kNaturalSize;
    int reserved = 0;
    int expect = QAVLIN_OK;
    int expectDecrypt = QAVLIN_OK;  // decrypting the ciphertext with the same password
};

struct DecryptCase {
    std::string why;
    std::string input;
    std::string password;
    int reserved = 0;
    int expect = QAVLIN_OK;
};

// Deterministic filler, so that the file is the same on every run.
class Filler {
public:
    explicit Filler(unsigned seed) : m_state(seed) {}
    unsigned Next(unsigned range)
    {
        m_state = m_state * 1103515245u + 12345u;
        return (m_state >> 8) % range;
    }

private:
    unsigned m_state;
};

std::string Bytes1To255(std::size_t n)
{
    std::string s;
    for (std::size_t i = 0; s.size() < n; ++i) s += static_cast<char>(1 + i % 255);
    return s;
}

std::string RandomBytes(std::size_t n, unsigned seed)
{
    Filler f(seed);
    std::string s;
    while (s.size() < n) s += static_cast<char>(1 + f.Next(255));
    return s;
}

// Lines of words with CR LF breaks: packs well, like the texts users write.
std::string Prose(std::size_t n, unsigned seed)
{
    static const char* words[] = {"the", "cipher", "text", "of", "a", "letter", "sent", "by",
                                  "mail", "and", "kept", "in", "files", "for", "years"};
    Filler f(seed);
    std::string s;
    while (s.size() < n) {
        s += words[f.Next(15)];
        s += f.Next(9) == 0 ? "\r\n" : " ";
    }
    s.resize(n);
    return s;
}

// Japanese in code page 932 with CR LF: kanji, kana, full-width punctuation,
// 0x8160 (wave dash), an NEC row-13 and an IBM-extension character and
// half-width katakana.
const std::string kShiftJis =
    "\x88\xc3\x8d\x86\x82\xcc\x83\x65\x83\x58\x83\x67\x81\x46\x82\xb1\x82\xf1\x82\xc9\x82\xbf"
    "\x82\xcd\x81\x41\x90\xa2\x8a\x45\x81\x42\r\n"
    "\x81\x60\x87\x40\xfb\xfc\xb6\xc0\xb6\xc5\r\n";
const std::string kShiftJisPassword = "\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68";

std::vector<EncryptCase> EncryptCases()
{
    const std::string ascii = "The quick brown fox jumps over the lazy dog.\r\nLine two.\r\n";
    return {
        {"empty text", "", "pw"},
        {"three bytes, empty password", "abc", ""},
        {"pairs that overlap", "abab", "password"},
        {"one byte, nonzero reserved", "x", "pw", kNaturalSize, 12345},
        {"ASCII with CR LF, 16-byte password", ascii, "0123456789abcdef"},
        {"ASCII, 1-byte password", ascii, "k"},
        {"ASCII, 21-byte password", ascii, "twenty-one bytes here"},
        {"ASCII, 22-byte password: the 22nd byte has no influence", ascii, "twenty-one bytes here!"},
        {"Shift-JIS with CR LF and password", kShiftJis, kShiftJisPassword},
        {"Shift-JIS repeated", kShiftJis + kShiftJis + kShiftJis, "pw", kNaturalSize, -7},
        {"every byte 1..255, high-byte password", Bytes1To255(255), "\xff\x80\x01 pw"},
        {"two runs, 50-byte password", std::string(300, 'x') + std::string(300, 'y'),
         "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX"},
        {"binary, 4000 bytes", RandomBytes(4000, 1), "pw"},
        {"binary cycle, 4000 bytes", Bytes1To255(4000), "pw"},
        {"prose, 4000 bytes", Prose(4000, 2), "longer than twenty-one bytes"},
        {"binary, 7056 bytes", RandomBytes(7056, 3), "pw"},
        {"prose, 7127 bytes", Prose(7127, 4), "pw"},
        {"binary, 7127 bytes", RandomBytes(7127, 5), "pw"},
        // Passwords whose mixing table depends on the rounding of single
        // double operations: with x87 extended intermediates the first gets
        // another pass start in SetPassword, the second another LogisticStep
        // (117697900 -> 457890167, extended precision gives ...166).
        {"pass start rounded to double", "rounding", "rounding 653"},
        {"logistic step rounded to double", "rounding", "rounding 4762"},
        {"textSize beyond the terminator", "abcdef", "pw", 7 + 10},
        {"textSize inside the text", "abcdef", "pw", 3},
        {"7128 bytes", Prose(7128, 6), "pw", kNaturalSize, 0, QAVLIN_ERR_TEXT_TOO_LONG},
        {"textSize 0", "abc", "pw", 0, 0, QAVLIN_ERR_TEXT_TOO_LONG},
        {"negative textSize", "abc", "pw", -5, 0, QAVLIN_ERR_TEXT_TOO_LONG},
        {"textSize 7169", "abc", "pw", 7169, 0, QAVLIN_ERR_TEXT_TOO_LONG},
    };
}

std::size_t PayloadStart(const std::string& armoured) { return armoured.find("\r\n") + 2; }

// A ciphertext re-wrapped at 37 columns and indented inside a mail, with
// blank lines and bytes outside 33..125 put in its lines.
std::string Rewrapped(const std::string& armoured)
{
    std::string flat;
    for (char c : armoured)
        if (c != '\r' && c != '\n') flat += c;
    std::string s = "Subject: for you\r\n\r\n";
    for (std::size_t i = 0; i < flat.size(); i += 37) s += "  \t" + flat.substr(i, 37) + " \x82\xa0\r\n\r\n";
    return s + "-- \r\nsignature\r\n";
}

std::string Replaced(std::string s, std::size_t at, char c)
{
    s[at] = s[at] == c ? static_cast<char>(c + 1) : c;
    return s;
}

// Decryptions beyond the plain round trips; ascii and prose are ciphertexts
// of a short and of a 4000-byte text made with the password "pw".
std::vector<DecryptCase> DecryptCases(const std::string& ascii, const std::string& prose)
{
    const std::size_t p = PayloadStart(ascii);
    return {
        {"wrong password", ascii, "wrong", 0, QAVLIN_ERR_WRONG_PASSWORD},
        {"empty password for a keyed text", ascii, "", 0, QAVLIN_ERR_WRONG_PASSWORD},
        {"no header", "no ciphertext in here\r\n", "pw", 0, QAVLIN_ERR_NO_CIPHERTEXT},
        {"empty input", "", "pw", 0, QAVLIN_ERR_NO_CIPHERTEXT},
        {"check character damaged", Replaced(ascii, p + 20, 'A'), "pw", 0, QAVLIN_ERR_WRONG_PASSWORD},
        {"cut after 300 characters", prose.substr(0, 300), "pw", 0, QAVLIN_ERR_DAMAGED},
        {"re-wrapped inside a mail", Rewrapped(prose), "pw", 99},
        {"shifted character damaged", Replaced(prose, p + 62 + 5, 'A'), "pw", 0, kAnyResult},
        {"position offset set", Replaced(prose, p + 3, '#'), "pw", 0, kAnyResult},
        {"sum offset set", Replaced(prose, p + 6, '"'), "pw", 0, kAnyResult},
    };
}

struct Encrypted {
    int result;
    std::string text;
};

Encrypted Encrypt(const EncryptCase& c)
{
    std::vector<char> out(QAVLIN_CIPHERTEXT_SIZE(QAVLIN_MAX_TEXT_LENGTH) + 64, '\0');
    const int size = c.textSize == kNaturalSize ? static_cast<int>(c.text.size() + 1) : c.textSize;
    const int result = TextEncryptC(out.data(), c.text.c_str(), size, c.password.c_str(), c.reserved);
    return {result, result == QAVLIN_OK ? std::string(out.data()) : std::string()};
}

bool Expected(const char* operation, const std::string& why, int expect, int result)
{
    if (expect == kAnyResult || expect == result) return true;
    std::fprintf(stderr, "%s '%s': result %d, expected %d\n", operation, why.c_str(), result, expect);
    return false;
}

bool WriteDecrypt(std::ostream& out, const DecryptCase& c)
{
    std::vector<char> text(QAVLIN_PLAINTEXT_SIZE, '\0');
    int length = 0;
    const int result = TextDecryptC(text.data(), &length, c.input.c_str(), c.password.c_str(), c.reserved);
    const bool ok = result == QAVLIN_OK;
    vectors::WriteRecord(out, {"decrypt", vectors::Hex(c.why), vectors::Hex(c.input), vectors::Hex(c.password),
                               std::to_string(c.reserved), std::to_string(result),
                               std::to_string(ok ? length : 0), vectors::Hex(ok ? text.data() : "")});
    return Expected("decrypt", c.why, c.expect, result);
}

}  // namespace

bool WriteTextVectors(std::ostream& out)
{
    bool ok = true;
    for (const EncryptCase& c : EncryptCases()) {
        const Encrypted e = Encrypt(c);
        const int size = c.textSize == kNaturalSize ? static_cast<int>(c.text.size() + 1) : c.textSize;
        vectors::WriteRecord(out, {"encrypt", vectors::Hex(c.why), vectors::Hex(c.text), std::to_string(size),
                                   vectors::Hex(c.password), std::to_string(c.reserved), std::to_string(e.result),
                                   vectors::Hex(e.text)});
        ok = Expected("encrypt", c.why, c.expect, e.result) && ok;
        if (e.result != QAVLIN_OK) continue;
        ok = WriteDecrypt(out, {std::string(c.why) + ", decrypted", e.text, c.password, c.reserved, c.expectDecrypt})
             && ok;
    }
    const std::string ascii = Encrypt({"", "A short text.\r\n", "pw"}).text;
    const std::string prose = Encrypt({"", Prose(4000, 7), "pw"}).text;
    for (const DecryptCase& c : DecryptCases(ascii, prose)) ok = WriteDecrypt(out, c) && ok;
    return ok;
}
