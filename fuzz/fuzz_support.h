#pragma once
// Helpers shared by the fuzz targets: sentinel-filled output buffers that
// show whether a call wrote anything, and an abort that names the broken
// promise.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace qavlin_fuzz {

constexpr char kSentinel = '\x5a';

inline void Require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// A buffer of `size` usable bytes followed by a guard zone of sentinels.
class OutBuffer {
public:
    explicit OutBuffer(std::size_t size) : m_size(size), m_bytes(size + 64, kSentinel) {}
    char* Data() { return m_bytes.data(); }
    bool Untouched() const
    {
        return std::all_of(m_bytes.begin(), m_bytes.end(), [](char c) { return c == kSentinel; });
    }
    // A zero-terminated result that fits the documented size, nothing after it.
    bool HoldsFittingString() const
    {
        const void* zero = std::memchr(m_bytes.data(), 0, m_size);
        return zero != nullptr
            && std::all_of(m_bytes.begin() + m_size, m_bytes.end(), [](char c) { return c == kSentinel; });
    }

private:
    std::size_t m_size;
    std::vector<char> m_bytes;
};

}  // namespace qavlin_fuzz
