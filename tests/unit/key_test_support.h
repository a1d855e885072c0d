#pragma once
// GMP as an independent oracle for the key system: the stream-number and
// shared-key codings, the password number and the exponent the engine uses
// for a negative one, all computed without the library's arithmetic.
#include <gmpxx.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "largeint/large_int.h"
#include "common/system_random.h"
#include "largeint/random_source.h"
#include "engine_exponent.h"
#include "gmp_bridge.h"

namespace qavlin_test {


inline mpz_class Pow2(unsigned bits)
{
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 2, bits);
    return r;
}

// Four-digit hex count, then the hex digits least significant first.
inline std::string StreamNumber(const mpz_class& n)
{
    std::string digits = n == 0 ? "" : n.get_str(16);
    for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    digits.assign(digits.rbegin(), digits.rend());
    static const char hex[] = "0123456789ABCDEF";
    const std::size_t m = digits.size();
    return std::string{hex[m >> 12 & 15], hex[m >> 8 & 15], hex[m >> 4 & 15], hex[m & 15]} + digits;
}

// Base 94, least significant first, digit d as the character 32 + d.
inline std::string SharedKeyText(mpz_class s)
{
    std::string text;
    while (s > 0) {
        const mpz_class d = s % 94;
        text += static_cast<char>(32 + d.get_ui());
        s /= 94;
    }
    return text;
}

// Sum of the bytes as signed 8-bit values times 256^i, first byte lowest.
inline mpz_class PasswordNumber(const std::string& password)
{
    mpz_class x = 0, w = 1;
    for (char c : password) {
        x += w * static_cast<signed char>(c);
        w *= 256;
    }
    return x;
}

// The numbers of an armoured key stream, read without the library: the
// hex digits after the stream's kind line, as counted numbers.
inline std::vector<mpz_class> StreamNumbers(const std::string& stream, std::size_t count)
{
    std::string hex;
    for (std::size_t i = stream.find("-STREAM=") + 8; i < stream.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(stream[i])) || (stream[i] >= 'A' && stream[i] <= 'F'))
            hex += stream[i];
    std::vector<mpz_class> numbers;
    std::size_t pos = 0;
    while (numbers.size() < count) {
        const std::size_t n = std::stoul(hex.substr(pos, 4), nullptr, 16);
        std::string digits = hex.substr(pos + 4, n);
        digits.assign(digits.rbegin(), digits.rend());
        numbers.emplace_back(n == 0 ? mpz_class(0) : mpz_class(digits, 16));
        pos += 4 + n;
    }
    return numbers;
}

// Replaces the random source's clock for the lifetime of the object: the
// seconds come from a list, one entry per reading, the last one repeating.
class ScriptedClock {
public:
    explicit ScriptedClock(std::vector<std::int64_t> seconds)
    {
        s_seconds = std::move(seconds);
        s_readings = 0;
        qavlin::SetRandomClock(&Read);
    }
    ~ScriptedClock() { qavlin::SetRandomClock(nullptr); }
    ScriptedClock(const ScriptedClock&) = delete;
    ScriptedClock& operator=(const ScriptedClock&) = delete;

    static std::size_t Readings() { return s_readings; }

private:
    static std::int64_t Read()
    {
        const std::size_t i = s_readings++;
        return s_seconds[i < s_seconds.size() ? i : s_seconds.size() - 1];
    }
    static inline std::vector<std::int64_t> s_seconds;
    static inline std::size_t s_readings = 0;
};

// Replaces the operating system's random source for the lifetime of the
// object. Request i is answered with answers[i] (the last answer repeating),
// its bytes repeated as often as the request needs; a source made with
// Failing() refuses every request.
class ScriptedRandom {
public:
    using Bytes = std::vector<unsigned char>;
    explicit ScriptedRandom(std::vector<Bytes> answers)
    {
        s_answers = std::move(answers);
        s_requests = 0;
        qavlin::SetRandomFill(&Fill);
    }
    static ScriptedRandom Failing() { return ScriptedRandom(std::vector<Bytes>{}); }
    // The same bytes for every request: every draw repeats the one before.
    static ScriptedRandom Held() { return ScriptedRandom({{0x00, 0x5A, 0x13, 0xC7, 0x2E, 0x91, 0x6B}}); }
    ~ScriptedRandom() { qavlin::SetRandomFill(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    static std::size_t Requests() { return s_requests; }

private:
    static bool Fill(void* bytes, std::size_t n)
    {
        const std::size_t i = s_requests++;
        if (s_answers.empty()) return false;
        const Bytes& answer = s_answers[i < s_answers.size() ? i : s_answers.size() - 1];
        for (std::size_t j = 0; j < n; ++j) static_cast<unsigned char*>(bytes)[j] = answer[j % answer.size()];
        return true;
    }
    static inline std::vector<Bytes> s_answers;
    static inline std::size_t s_requests = 0;
};

}  // namespace qavlin_test
