/*
 * Turns a password into a 1024-entry mixing table and a logistic state, then uses them as a key
 * stream that moves each character within 33..125. SetPassword must run first and MakeCheckString
 * second. The check string's 200 steps advance m_dState, m_nPos and m_nSum, and ShiftOut and
 * ShiftIn both start from those values through NextShift, so encryption and decryption step
 * through the same stream.
 */
#include "textcipher/logistic_shifter.h"

#include <cstring>

#include "common/secure_zero.h"
#include "qavlin32.h"
#include "textcipher/logistic_step.h"

namespace {

constexpr std::size_t kTableSize = 1024;
constexpr std::size_t kPasswordBytes = 50;
constexpr int kWarmUpSteps = 21;
constexpr int kCheckSteps = 200;
constexpr std::uint32_t kRange = 93;  // '!'..'}'

// Reads two characters as a base-50 number, low digit first, each digit being the byte minus 33;
// "!!" gives 0.
std::uint32_t Base50(const CByteString& p, std::size_t at)
{
    return (static_cast<unsigned char>(p.CStr()[at]) - 33u)
         + 50u * (static_cast<unsigned char>(p.CStr()[at + 1]) - 33u);
}

}  // namespace

CLogisticShifter::CLogisticShifter()
    : m_table(kTableSize + 1), m_password(kPasswordBytes + 1), m_dState(0.0), m_nSum(0), m_nPos(0)
{
}

CLogisticShifter::~CLogisticShifter()
{
    // The key-stream state would let anyone who reads this memory continue
    // the stream; the buffers wipe themselves.
    qavlin::SecureZero(&m_dState, sizeof m_dState);
    qavlin::SecureZero(&m_nSum, sizeof m_nSum);
    qavlin::SecureZero(&m_nPos, sizeof m_nPos);
}

void CLogisticShifter::SetPassword(const char* password)
{
    std::memset(m_password.Data(), 0, m_password.Size());
    // Copying stops at the password's zero or after 50 bytes; the remaining bytes stay zero and
    // still take part below.
    for (std::size_t i = 0; i < kPasswordBytes && password[i]; ++i) m_password[i] = password[i];
    std::memset(m_table.Data(), 0, m_table.Size());

    unsigned char* T = m_table.Data();
    double x = 1.0;
    std::uint32_t b = 0;
    // Each password byte p, zero padding included, reseeds the walk: d is the 32-bit fixed-point
    // form of x/(p + 10), with x = 1.0 for the first byte and the previous pass's final state
    // after that.
    for (int i = 0; i < QAVLIN_TEXT_PASSWORD_BYTES_USED; ++i) {
        double t = m_password[i] + 10.0;
        t = 1.0 / t;
        t = t * x;
        t = t * qavlin::kTwo32;
        double d = static_cast<std::uint32_t>(t) * qavlin::kTwoMinus32;
        // These 21 steps only move b, so the table writes begin from an already mixed state.
        for (int k = 0; k < kWarmUpSteps; ++k) {
            d = qavlin::LogisticStep(d);
            b = (b + qavlin::LogisticTop(d)) % kTableSize;
        }
        for (std::size_t j = 0; j < kTableSize; ++j) {
            d = qavlin::LogisticStep(d);
            b = (b + qavlin::LogisticTop(d)) % kTableSize;
            // Every pass adds b into every table entry, keeping each entry in 0..92.
            T[j] = static_cast<unsigned char>((T[j] + b) % kRange);
        }
        x = d;
    }
    m_dState = x;
    m_nPos = b;
}

void CLogisticShifter::MakeCheckString()
{
    std::uint32_t Q[kCheckLength] = {};
    std::uint32_t a = m_nPos;
    std::uint32_t s = 0;
    double x = m_dState;
    for (int i = 0; i < kCheckSteps; ++i) {
        x = qavlin::LogisticStep(x);
        a = (a + qavlin::LogisticTop(x)) % kTableSize;
        s += m_table[(a + s) % kTableSize];
        // 200 steps over 50 slots add four sums into each slot mod 93, so every check character
        // lands in 33..125.
        Q[i % kCheckLength] = (Q[i % kCheckLength] + s) % kRange;
    }
    m_strCheck.Clear();
    for (std::uint32_t q : Q) m_strCheck.Append(static_cast<char>(q + 33));
    // Storing the advanced state makes the ciphertext's key stream begin where the check string's
    // steps ended.
    m_dState = x;
    m_nPos = a;
    m_nSum = s;
    qavlin::SecureZero(Q, sizeof Q);
}

std::uint32_t CLogisticShifter::NextShift(double& x, std::uint32_t& a, std::uint32_t& b) const
{
    x = qavlin::LogisticStep(x);
    a = (a + qavlin::LogisticTop(x)) % kTableSize;
    b = (b + m_table[(a + b) % kTableSize]) % kTableSize;
    return b % kRange;
}

void CLogisticShifter::ShiftOut(const CByteString& packed)
{
    std::uint32_t a = m_nPos, b = m_nSum;
    double x = m_dState;
    const std::size_t n = packed.Length();
    m_strCipher.Clear();
    m_strCipher.Reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::uint32_t e = static_cast<unsigned char>(packed.CStr()[k]) + NextShift(x, a, b);
        // Example: a character 120 shifted by 10 gives 130, which wraps to 37; ShiftIn computes 37
        // - 10 = 27, which is at most 32, adds 93 and gets 120 back.
        if (e >= 126) e -= kRange;
        m_strCipher.Append(static_cast<char>(e));
    }
    m_strPrefix.Clear();
    // The length is stored in base 50, low digit first: n = 1234 gives digits 34, 24 and 0,
    // written as bytes 67, 57 and 33.
    m_strPrefix.Append(static_cast<char>(n % 50 + 33));
    m_strPrefix.Append(static_cast<char>(n / 50 % 50 + 33));
    m_strPrefix.Append(static_cast<char>(n / 2500 + 33));
    // These four '!' make both Base50 offsets that ShiftIn reads at positions 3 and 5 zero, so a
    // and b start from the stored state.
    m_strPrefix.Append("!!!!");
}

bool CLogisticShifter::CheckMatches(const CByteString& payload) const
{
    return payload.Length() >= kHeadLength
        && std::memcmp(payload.CStr() + kPrefixLength, m_strCheck.CStr(), kCheckLength) == 0;
}

bool CLogisticShifter::ShiftIn(const CByteString& payload)
{
    m_strCipher.Clear();
    if (payload.Length() < kHeadLength) return false;
    std::uint32_t a = m_nPos + Base50(payload, 3);
    std::uint32_t b = m_nSum + Base50(payload, 5);
    double x = m_dState;
    // Rebuilds n the way ShiftOut wrote it: 34 + 50 × 24 + 2500 × 0 = 1234.
    const std::uint32_t n = Base50(payload, 0) + 2500u * (static_cast<unsigned char>(payload.CStr()[2]) - 33u);
    // The length test above keeps this subtraction from wrapping below zero.
    if (n > payload.Length() - kHeadLength) return false;

    m_strCipher.Reserve(n);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(payload.CStr()) + kHeadLength;
    for (std::uint32_t k = 0; k < n; ++k) {
        std::int32_t g = static_cast<std::int32_t>(p[k]) - static_cast<std::int32_t>(NextShift(x, a, b));
        if (g <= 32) g += kRange;
        m_strCipher.Append(static_cast<char>(g));
    }
    return true;
}
