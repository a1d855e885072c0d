#pragma once
// A caller's output buffer filled with a sentinel byte, so that a test sees
// exactly which bytes a call wrote, optionally followed by a guard zone that
// no call may reach. Shared by the unit tests, the fuzz targets and the
// Windows DLL test.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace qavlin_test {

// 0xA5 is a byte that no ciphertext, key stream or shared-key text holds.
inline constexpr char kSentinel = '\xa5';
// The same pattern for an int that a call must leave alone on failure.
inline constexpr int kSentinelInt = static_cast<int>(0xa5a5a5a5u);

class SentinelBuffer {
public:
    explicit SentinelBuffer(std::size_t size, std::size_t guard = 0) : m_nSize(size), m_bytes(size + guard, kSentinel)
    {
    }

    char* Data() { return m_bytes.data(); }

    // Nothing was written, the guard zone included.
    bool Untouched() const { return UntouchedFrom(0); }

    // The zero-terminated text at the start of the buffer.
    std::string Text() const { return std::string(m_bytes.begin(), std::find(m_bytes.begin(), m_bytes.end(), '\0')); }

    // A text and its zero lie within the usable size and the guard zone is
    // untouched.
    bool Fits() const
    {
        return std::memchr(m_bytes.data(), 0, m_nSize) != nullptr && UntouchedFrom(m_nSize);
    }

    // The buffer holds exactly text and its terminating zero, and nothing
    // after them was written.
    bool Holds(const std::string& text) const
    {
        return text.size() < m_bytes.size() && std::memcmp(m_bytes.data(), text.data(), text.size()) == 0
               && m_bytes[text.size()] == '\0' && UntouchedFrom(text.size() + 1);
    }

    // The zero-terminated text a call wrote, when nothing after its zero was
    // written; for results not known in advance.
    std::optional<std::string> WrittenText() const
    {
        const auto zero = std::find(m_bytes.begin(), m_bytes.end(), '\0');
        if (zero == m_bytes.end() || !UntouchedFrom(static_cast<std::size_t>(zero - m_bytes.begin()) + 1))
            return std::nullopt;
        return std::string(m_bytes.begin(), zero);
    }

private:
    bool UntouchedFrom(std::size_t at) const
    {
        return std::all_of(m_bytes.begin() + static_cast<std::ptrdiff_t>(at), m_bytes.end(),
                           [](char c) { return c == kSentinel; });
    }

    std::size_t m_nSize;
    std::vector<char> m_bytes;
};

}  // namespace qavlin_test
