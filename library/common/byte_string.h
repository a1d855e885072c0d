#pragma once
#include <cstddef>

#include "common/byte_buffer.h"

namespace qavlin {

// The length of s up to its first zero byte, at most n; reads no further.
std::size_t BoundedLength(const char* s, std::size_t n);

}  // namespace qavlin

// The library's zero-terminated byte string. A zero byte never enters it:
// appending or prepending one changes nothing, and appending a byte run
// stops at its first zero. Every operation that takes a string also takes a
// pointer into this string itself.
class CByteString : public CByteBuffer {
public:
    CByteString();
    explicit CByteString(const char* s);
    CByteString(const CByteString& other) = default;
    CByteString& operator=(const CByteString& other) = default;
    ~CByteString() override;

    void Assign(const char* s);
    // Assigns at most the first n bytes of s.
    void Assign(const char* s, std::size_t n);
    void Clear();

    void Append(const char* s);
    // Appends at most n bytes of s, stopping at a zero byte.
    void Append(const char* s, std::size_t n);
    void Append(const CByteString& s);
    void Append(char c)
    {
        // The common case of building a text one byte at a time.
        if (c != 0 && m_nLength + 1 < Size()) {
            Data()[m_nLength++] = static_cast<unsigned char>(c);
            Data()[m_nLength] = 0;
        } else {
            AppendSlow(c);
        }
    }
    void Prepend(const char* s);
    void Prepend(char c);

    // Makes room for n bytes without changing the content.
    void Reserve(std::size_t n);

    std::size_t Length() const { return m_nLength; }
    const char* CStr() const { return reinterpret_cast<const char*>(Data()); }

private:
    void Insert(std::size_t at, const char* s, std::size_t n);
    bool PointsIntoThis(const char* s) const;
    void AppendSlow(char c);

    std::size_t m_nLength;
};
