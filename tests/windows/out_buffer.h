#pragma once
// A caller's output buffer filled with a sentinel byte, so that a test can
// tell exactly which bytes a call wrote.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

class OutBuffer {
public:
    static constexpr char kSentinel = '\xa5';
    explicit OutBuffer(std::size_t size) : m_bytes(size, kSentinel) {}

    char* Data() { return m_bytes.data(); }
    bool Untouched() const { return UntouchedFrom(0); }
    // True when the buffer holds exactly text and its terminating zero, and
    // nothing after them was written.
    bool Holds(const std::string& text) const
    {
        return text.size() < m_bytes.size() && std::memcmp(m_bytes.data(), text.data(), text.size()) == 0
               && m_bytes[text.size()] == '\0' && UntouchedFrom(text.size() + 1);
    }

    // The zero-terminated text a call wrote, when nothing after its
    // terminating zero was written; for results not known in advance.
    std::optional<std::string> Text() const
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

    std::vector<char> m_bytes;
};
