/*
 * Real blocks made and read by the library, for the tests of the rules around them.
 */
#pragma once

#include <string>
#include <string_view>

#include "qavlin32.h"

// Real blocks made and read by the library, for the tests of the rules
// around them.
inline std::string Encrypted(const std::string& text, const char* password)
{
    // Sizes the buffer with the library's own macro for this text length.
    std::string armour(QAVLIN_CIPHERTEXT_SIZE(text.size()), '\0');
    // The length passed includes the terminating zero. On failure the returned text is not a
    // ciphertext, so later checks on it fail.
    if (TextEncryptC(armour.data(), text.c_str(), static_cast<int>(text.size()) + 1, password, 0) != QAVLIN_OK)
        return "encryption failed";
    // Trims the buffer at the zero the library wrote after the ciphertext.
    armour.resize(armour.find('\0'));
    return armour;
}

struct Decryption {
    int result;
    std::string text;
};

inline Decryption Decrypted(std::string_view armoured, const char* password)
{
    // Copies the view into a std::string so c_str gives a zero-terminated input.
    const std::string input(armoured);
    std::string plain(QAVLIN_PLAINTEXT_SIZE, '\0');
    int length = 0;
    const int result = TextDecryptC(plain.data(), &length, input.c_str(), password, 0);
    // Trims at the first zero, so text holds only the plaintext.
    plain.resize(plain.find('\0'));
    return {result, plain};
}
