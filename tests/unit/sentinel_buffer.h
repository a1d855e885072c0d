#pragma once
// A caller's output buffer filled with a sentinel byte, so that a test sees
// whether a call wrote anything, and optionally followed by a guard zone
// that no successful call may reach.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace qavlin_test {

constexpr char kSentinel = '\x5a';
constexpr int kSentinelInt = 0x5a5a5a5a;

class SentinelBuffer {
public:
    explicit SentinelBuffer(int size, int guard = 0)
        : m_size(static_cast<std::size_t>(size)), m_bytes(m_size + static_cast<std::size_t>(guard), kSentinel)
    {
    }

    char* data() { return m_bytes.data(); }
    // The zero-terminated text a call wrote.
    std::string text() const { return m_bytes.data(); }
    // Nothing was written, the guard zone included.
    bool untouched() const { return std::all_of(m_bytes.begin(), m_bytes.end(), IsSentinel); }
    // The text and its zero lie within the documented size; the guard zone
    // is untouched.
    bool fits() const
    {
        const auto end = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_size);
        return std::find(m_bytes.begin(), end, '\0') != end && std::all_of(end, m_bytes.end(), IsSentinel);
    }

private:
    static bool IsSentinel(char c) { return c == kSentinel; }

    std::size_t m_size;
    std::vector<char> m_bytes;
};

}  // namespace qavlin_test
