// Vectors for the key functions. GetDecryptKey is deterministic, so it is
// compared on fixed encryption-key streams made here; MakePublicKey and
// MakeEncryptKey draw random numbers, so for them the file holds the
// failure cases and, for every table size, a round trip that the Windows
// side runs on its own (with a public-key stream made here as well).
#include <cstdio>
#include <string>
#include <vector>

#include "qavlin32.h"
#include "vector_file.h"
#include "vector_sources.h"

namespace {

constexpr int kTableSizes[] = {64, 96, 128, 192, 256, 384, 512, 768, 1024};

struct KeyPair {
    std::string publicStream;
    std::string encryptionStream;
    std::string sharedKey;
};

// A password per size: plain, Shift-JIS, high bytes that make a negative
// exponent, and the longest that the key functions accept.
std::string PasswordFor(int index)
{
    switch (index % 5) {
    case 0: return "pw";
    case 1: return "\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68";
    case 2: return "\xe0";
    case 3: return "key \x82\xa0";
    default: return std::string(QAVLIN_MAX_KEY_PASSWORD_LENGTH, '\x7e');
    }
}

bool MakeKeys(int keyBits, const std::string& password, KeyPair& keys)
{
    std::vector<char> pub(QAVLIN_PUBLIC_KEY_STREAM_SIZE), enc(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE),
        shared(QAVLIN_SHARED_KEY_SIZE);
    if (MakePublicKeyC(pub.data(), keyBits, password.c_str(), 0) != QAVLIN_OK
        || MakeEncryptKeyC(enc.data(), shared.data(), 0, pub.data(), 0) != QAVLIN_OK) {
        std::fprintf(stderr, "key pair of %d bits could not be made\n", keyBits);
        return false;
    }
    keys = {pub.data(), enc.data(), shared.data()};
    return true;
}

// The header lines of a stream (its first two lines), to build streams
// with hand-made content behind a genuine header.
std::string HeaderOf(const std::string& stream)
{
    return stream.substr(0, stream.find("\r\n", stream.find("\r\n") + 2) + 2);
}

bool Expected(const std::string& what, int expect, int result)
{
    if (expect == result) return true;
    std::fprintf(stderr, "%s: result %d, expected %d\n", what.c_str(), result, expect);
    return false;
}

// decrypt-key <label> <stream> <password> <result> <shared key>
bool WriteDecryptKey(std::ostream& out, const std::string& label, const std::string& stream,
                     const std::string& password, int expect)
{
    std::vector<char> shared(QAVLIN_SHARED_KEY_SIZE, '\0');
    const int result = GetDecryptKeyC(shared.data(), stream.c_str(), password.c_str(), 0, 0);
    vectors::WriteRecord(out, {"decrypt-key", vectors::Hex(label), vectors::Hex(stream), vectors::Hex(password),
                               std::to_string(result), vectors::Hex(result == QAVLIN_OK ? shared.data() : "")});
    return Expected("GetDecryptKey, " + label, expect, result);
}

// public-key <label> <keyBits> <password> <result>: failures only
bool WritePublicKeyFailure(std::ostream& out, const std::string& label, int keyBits, const std::string& password,
                           int expect)
{
    std::vector<char> pub(QAVLIN_PUBLIC_KEY_STREAM_SIZE);
    const int result = MakePublicKeyC(pub.data(), keyBits, password.c_str(), 0);
    vectors::WriteRecord(out, {"public-key", vectors::Hex(label), std::to_string(keyBits), vectors::Hex(password),
                               std::to_string(result)});
    return Expected("MakePublicKey, " + label, expect, result) && result != QAVLIN_OK;
}

// encrypt-key <label> <public-key stream> <result>: failures only
bool WriteEncryptKeyFailure(std::ostream& out, const std::string& label, const std::string& stream, int expect)
{
    std::vector<char> enc(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE), shared(QAVLIN_SHARED_KEY_SIZE);
    const int result = MakeEncryptKeyC(enc.data(), shared.data(), 0, stream.c_str(), 0);
    vectors::WriteRecord(out, {"encrypt-key", vectors::Hex(label), vectors::Hex(stream), std::to_string(result)});
    return Expected("MakeEncryptKey, " + label, expect, result) && result != QAVLIN_OK;
}

}  // namespace

bool WriteKeyVectors(std::ostream& out)
{
    bool ok = true;
    KeyPair k64;
    for (int i = 0; i < static_cast<int>(std::size(kTableSizes)); ++i) {
        const int bits = kTableSizes[i];
        const std::string password = PasswordFor(i);
        KeyPair keys;
        if (!MakeKeys(bits, password, keys)) return false;
        if (bits == 64) k64 = keys;
        const std::string size = std::to_string(bits) + " bits";
        // round-trip <label> <keyBits> <password> <public-key stream made here>
        vectors::WriteRecord(out, {"round-trip", vectors::Hex(size), std::to_string(bits), vectors::Hex(password),
                                   vectors::Hex(keys.publicStream)});
        ok = WriteDecryptKey(out, size, keys.encryptionStream, password, QAVLIN_OK) && ok;
        std::string wrong = password;
        wrong[0] = static_cast<char>(wrong[0] ^ 1);
        ok = WriteDecryptKey(out, size + ", wrong password", keys.encryptionStream, wrong, QAVLIN_OK) && ok;
    }

    // GetDecryptKey on altered and hand-made streams.
    const std::string encHeader = HeaderOf(k64.encryptionStream);
    const std::string p64 = "0011F1C00000000000001";
    const struct { const char* label; std::string stream; std::string password; int expect; } decryptCases[] = {
        {"stream inside other text, re-wrapped", "Dear recipient,\r\n\r\n" + encHeader + "  \t"
                                                     + k64.encryptionStream.substr(encHeader.size()) + "\r\nBye\r\n",
         PasswordFor(0), QAVLIN_OK},
        {"third number not zero", encHeader + "00012" + "00013" + "0002FF" + p64, "pw", QAVLIN_OK},
        {"empty password", k64.encryptionStream, "", QAVLIN_ERR_BAD_PASSWORD},
        {"password of 682 bytes", k64.encryptionStream, std::string(682, 'a'), QAVLIN_ERR_BAD_PASSWORD},
        {"public-key stream given", k64.publicStream, "pw", QAVLIN_ERR_NO_ENCRYPTION_KEY},
        {"no header", "00012000130000" + p64, "pw", QAVLIN_ERR_NO_ENCRYPTION_KEY},
        {"c is 1", encHeader + "00012" + "00011" + "0000" + p64, "pw", QAVLIN_ERR_BAD_KEY_NUMBER},
        {"count field 682", encHeader + "02AA" + std::string(700, '1'), "pw", QAVLIN_ERR_BAD_KEY_NUMBER},
        {"cut inside a number", encHeader + "00012" + "0005123", "pw", QAVLIN_ERR_BAD_KEY_NUMBER},
    };
    for (const auto& c : decryptCases) ok = WriteDecryptKey(out, c.label, c.stream, c.password, c.expect) && ok;

    const std::string pubHeader = HeaderOf(k64.publicStream);
    ok = WritePublicKeyFailure(out, "empty password", 64, "", QAVLIN_ERR_BAD_PASSWORD) && ok;
    ok = WritePublicKeyFailure(out, "password of 682 bytes", 128, std::string(682, 'a'), QAVLIN_ERR_BAD_PASSWORD) && ok;
    ok = WritePublicKeyFailure(out, "size above 1024 bits", 1025, "pw", QAVLIN_ERR_NO_GENERATOR) && ok;
    ok = WriteEncryptKeyFailure(out, "encryption-key stream given", k64.encryptionStream, QAVLIN_ERR_NO_PUBLIC_KEY)
         && ok;
    ok = WriteEncryptKeyFailure(out, "no header", "000120001300015", QAVLIN_ERR_NO_PUBLIC_KEY) && ok;
    ok = WriteEncryptKeyFailure(out, "y is 1", pubHeader + "00012" + "00011" + p64, QAVLIN_ERR_BAD_KEY_NUMBER) && ok;
    ok = WriteEncryptKeyFailure(out, "p is 0", pubHeader + "00012" + "00013" + "0000", QAVLIN_ERR_BAD_KEY_NUMBER)
         && ok;
    return ok;
}
