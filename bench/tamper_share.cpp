// What one changed character does to a ciphertext: encrypts a 7000-byte
// text, changes each payload character in turn to the next character of the
// payload alphabet, decrypts with the right password and counts the
// outcomes. Prints the shares for the check characters at the start of the
// payload and for the rest. Usage: tamper_share [STRIDE] (every STRIDE-th
// character; 1, every character, by default).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "qavlin32.h"

namespace {

constexpr std::size_t kCheckCharacters = 57;
constexpr const char* kPassword = "a long random password";

// Hiragana in code page 932, ASCII words and CR LF line breaks in an order
// that a fixed generator picks, so that few byte pairs repeat and the
// payload is long.
std::string SampleText(std::size_t n)
{
    std::string s;
    std::uint32_t state = 12345;
    while (s.size() < n) {
        state = state * 1103515245u + 12345u;
        const std::uint32_t pick = (state >> 16) % 100;
        if (pick < 70) {
            s += '\x82';
            s += static_cast<char>(0x9F + (state >> 8) % 83);
        } else if (pick < 97) {
            s += static_cast<char>('a' + (state >> 8) % 26);
        } else {
            s += "\r\n";
        }
    }
    s.resize(n);
    return s;
}

const char* Outcome(int result, const std::string& decrypted, const std::string& text)
{
    if (result == QAVLIN_OK) return decrypted == text ? "success, same text" : "success, changed text";
    if (result == QAVLIN_ERR_WRONG_PASSWORD) return "wrong password (501)";
    if (result == QAVLIN_ERR_DAMAGED) return "damaged (601)";
    return "other result";
}

void Print(const char* part, const std::map<std::string, int>& counts)
{
    int total = 0;
    for (const auto& [outcome, n] : counts) total += n;
    std::printf("%s: %d changes\n", part, total);
    for (const auto& [outcome, n] : counts)
        std::printf("  %-24s %6d  %5.1f%%\n", outcome.c_str(), n, 100.0 * n / total);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::size_t stride = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1;
    const std::string text = SampleText(7000);
    std::vector<char> cipher(QAVLIN_CIPHERTEXT_SIZE(text.size()));
    if (TextEncryptC(cipher.data(), text.c_str(), static_cast<int>(text.size() + 1), kPassword, 0) != QAVLIN_OK)
        return 1;
    const std::string armoured = cipher.data();
    const std::size_t begin = armoured.find("\r\n") + 2;
    const std::size_t end = armoured.find("\r\n\r\n", begin);

    std::map<std::string, int> check, rest;
    std::vector<char> plain(QAVLIN_PLAINTEXT_SIZE);
    std::size_t index = 0;
    for (std::size_t at = begin; at < end; ++at) {
        if (armoured[at] == '\r' || armoured[at] == '\n') continue;
        if (index++ % (stride ? stride : 1) != 0) continue;
        std::string changed = armoured;
        changed[at] = static_cast<char>(33 + (changed[at] - 33 + 1) % 93);
        int length = 0;
        const int result = TextDecryptC(plain.data(), &length, changed.c_str(), kPassword, 0);
        const std::string decrypted = result == QAVLIN_OK ? std::string(plain.data()) : std::string();
        (index <= kCheckCharacters ? check : rest)[Outcome(result, decrypted, text)]++;
    }
    std::printf("7000-byte text, %zu payload characters, every %zu-th changed\n", index, stride ? stride : 1);
    Print("first 57 payload characters", check);
    Print("the rest of the payload", rest);
    return 0;
}
