#include "pubkey/public_key_system.h"

#include <cstdint>
#include <cstring>

#include "common/secure_zero.h"
#include "largeint/large_int_divide.h"
#include "largeint/large_int_limbs.h"
#include "largeint/pow_mod.h"
#include "largeint/random_decimal.h"
#include "pubkey/sender_secret.h"
#include "pubkey/moduli_table.h"
#include "pubkey/shared_key_text.h"
#include "pubkey/stream_number.h"
#include "qavlin32.h"
#include "textcipher/stream_armor.h"

namespace {

constexpr int kDefaultKeyBits = 128;
constexpr int kGeneratorDraws = 50;
// The readers look at no more hex digits than four stream numbers take, so
// no more are kept. Hex digits are printable: filtering them straight from
// the text after the header gives the same digits as filtering the armour's
// printable body.
constexpr std::size_t kMaxStreamHexDigits = 4 * (4 + qavlin::kMaxStreamDigits);

// hex <- the hex digits after the first header of that kind in the input;
// false when the input holds no such header.
bool ReadStreamHex(CByteString& hex, const char* input, qavlin::EStreamHeader header)
{
    const char* body = CStreamArmor().FindAfterHeader(input, header);
    if (body == nullptr) return false;
    CStreamArmor::FilterHex(hex, body, kMaxStreamHexDigits);
    return true;
}

bool PasswordUsable(const char* password)
{
    const std::size_t length = std::strlen(password);
    return length > 0 && length <= QAVLIN_MAX_KEY_PASSWORD_LENGTH;
}

// Overwrites a secret number (a private exponent or a shared value) once it
// has served. The arithmetic keeps its own copies of operands; those are
// not reached from here.
void Forget(CLargeInt& secret) { secret = CLargeInt(); }

// A group value usable in the key agreement: v mod p is none of 0, 1 and
// p - 1. The value 0 would give every party the shared value 0; 1 and p - 1
// have order 1 or 2, so the shared value would be +-1, which anyone can
// guess and which shows the parity of the other party's exponent.
bool UsableGroupValue(const CLargeInt& v, const CLargeInt& p) { return qavlin::IsNontrivialResidue(v, p); }

// Bounds the sender's draws when the values they give are not usable, which
// for a table modulus happens with a chance below 2^-60 a draw; a hand-made
// modulus whose group is that small gets 704 instead of a key no reader takes.
constexpr int kSenderDraws = 64;

// For a safe prime p = 2q + 1 the group order is 2q, so g generates the
// whole group unless g^2 or g^q is 1.
bool PassesGeneratorTest(const CLargeInt& g, const CLargeInt& q, const CLargeInt& p)
{
    return qavlin::PowMod(g, 2, p) != 1 && qavlin::PowMod(g, q, p) != 1;
}

}  // namespace

CPublicKeySystem::CPublicKeySystem() : m_nKeyBits(kDefaultKeyBits) {}

CPublicKeySystem::~CPublicKeySystem() = default;

void CPublicKeySystem::SetKeyBits(int keyBits) { m_nKeyBits = qavlin::TableKeyBits(keyBits); }

CLargeInt CPublicKeySystem::GetModulus() const
{
    const char* decimal = qavlin::ModulusDecimal(m_nKeyBits);
    return decimal ? CLargeInt(decimal) : CLargeInt();
}

CLargeInt CPublicKeySystem::FindGenerator(const CLargeInt& p, int keyBits)
{
    const int digits = static_cast<int>(keyBits * (5.0 / 17.0));
    const CLargeInt q = (p - 1) / 2;

    // Draws within one clock second repeat the candidate; the outcome of a
    // repeated candidate is that of the one just tested.
    CLargeInt g;
    CLargeInt tested;
    bool passed = false;
    int counter = kGeneratorDraws - 1;
    for (int draw = 0;; ++draw) {
        g = qavlin::RandomDecimal(digits);
        if (draw == 0 || g != tested) {
            passed = PassesGeneratorTest(g, q, p);
            tested = g;
        }
        if (passed || counter-- == 0) break;
    }
    // Counter 0 means the fiftieth draw was the first to pass; -1 means none
    // passed and the last candidate is returned all the same.
    return counter == 0 ? CLargeInt() : g;
}

CLargeInt CPublicKeySystem::PasswordToNumber(const char* text)
{
    // The bytes below 0x80 add b * 256^i and the others subtract
    // (256 - b) * 256^i: two base-256 numbers, converted once each, whose
    // difference is the sum. A 681-byte password keeps both below 2^5448,
    // within CLargeInt's range.
    const std::size_t length = std::strlen(text);
    std::uint32_t added[QAVLIN_MAX_KEY_PASSWORD_LENGTH] = {};
    std::uint32_t subtracted[QAVLIN_MAX_KEY_PASSWORD_LENGTH] = {};
    const int count = static_cast<int>(length < QAVLIN_MAX_KEY_PASSWORD_LENGTH ? length : QAVLIN_MAX_KEY_PASSWORD_LENGTH);
    for (int i = 0; i < count; ++i) {
        const int v = static_cast<signed char>(text[i]);
        added[i] = v >= 0 ? static_cast<std::uint32_t>(v) : 0;
        subtracted[i] = v < 0 ? static_cast<std::uint32_t>(-v) : 0;
    }
    CLargeInt x = qavlin::LargeIntFromDigits(added, count, 256);
    x -= qavlin::LargeIntFromDigits(subtracted, count, 256);
    qavlin::SecureZero(added, sizeof added);
    qavlin::SecureZero(subtracted, sizeof subtracted);
    return x;
}

int CPublicKeySystem::MakePublicKey(const char* password)
{
    m_strStream.Clear();
    if (!PasswordUsable(password)) return QAVLIN_ERR_BAD_PASSWORD;
    const CLargeInt p = GetModulus();
    // A size above the table has no modulus to compute with.
    if (p == 0) return QAVLIN_ERR_NO_GENERATOR;
    const CLargeInt g = FindGenerator(p, m_nKeyBits);
    if (g == 0) return QAVLIN_ERR_NO_GENERATOR;
    CLargeInt x = PasswordToNumber(password);
    const CLargeInt y = qavlin::PowMod(g, x, p);
    Forget(x);

    CByteString content;
    qavlin::WriteStreamNumber(content, g);
    qavlin::WriteStreamNumber(content, y);
    qavlin::WriteStreamNumber(content, p);
    WritePublicKeyStream(content);
    m_strResult = m_strStream;
    return QAVLIN_OK;
}

int CPublicKeySystem::MakeEncryptKey(const char* publicKeyStream)
{
    m_strStream.Clear();
    CByteString hex;
    if (!ReadStreamHex(hex, publicKeyStream, qavlin::kHeaderPublicKey)) return QAVLIN_ERR_NO_PUBLIC_KEY;
    CLargeInt g, y, p;
    if (!qavlin::ReadPublicKeyNumbers(hex, g, y, p)) return QAVLIN_ERR_BAD_KEY_NUMBER;

    // Below 5 the exponent range [2, p - 2] is empty.
    if (p < 5 || !UsableGroupValue(g, p) || !UsableGroupValue(y, p))
        return QAVLIN_ERR_BAD_KEY_NUMBER;

    // Draw again in the rare case that k gives a value the reader refuses
    // (c) or one anybody can guess (the shared value), so that the library
    // never hands out a key nobody can recover.
    CLargeInt c, s;
    for (int draw = 0;; ++draw) {
        if (draw == kSenderDraws) return QAVLIN_ERR_BAD_KEY_NUMBER;
        CLargeInt k;
        if (!qavlin::DrawSenderSecret(k, p)) return QAVLIN_ERR_NO_RANDOMNESS;
        s = qavlin::PowMod(y, k, p);
        c = qavlin::PowMod(g, k, p);
        Forget(k);
        if (UsableGroupValue(c, p) && UsableGroupValue(s, p)) break;
        Forget(s);
    }
    m_strSharedKey = qavlin::ToSharedKeyText(s);
    Forget(s);

    CByteString content;
    qavlin::WriteStreamNumber(content, g);
    qavlin::WriteStreamNumber(content, c);
    qavlin::WriteStreamNumber(content, CLargeInt());
    qavlin::WriteStreamNumber(content, p);
    WriteEncryptionKeyStream(content);
    m_strResult = m_strStream;
    return QAVLIN_OK;
}

int CPublicKeySystem::GetDecryptKey(const char* encryptionKeyStream, const char* password)
{
    m_strSharedKey.Clear();
    if (!PasswordUsable(password)) return QAVLIN_ERR_BAD_PASSWORD;
    CByteString hex;
    if (!ReadStreamHex(hex, encryptionKeyStream, qavlin::kHeaderEncryptionKey)) return QAVLIN_ERR_NO_ENCRYPTION_KEY;
    CLargeInt g, c, z, p;
    if (!qavlin::ReadEncryptKeyNumbers(hex, g, c, z, p)) return QAVLIN_ERR_BAD_KEY_NUMBER;
    if (!UsableGroupValue(g, p) || !UsableGroupValue(c, p)) return QAVLIN_ERR_BAD_KEY_NUMBER;

    CLargeInt x = PasswordToNumber(password);
    CLargeInt s = qavlin::PowMod(c, x, p);
    Forget(x);
    m_strSharedKey = qavlin::ToSharedKeyText(s);
    Forget(s);
    return QAVLIN_OK;
}
