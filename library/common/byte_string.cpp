#include "common/byte_string.h"

#include <cstring>
#include <functional>

namespace qavlin {

std::size_t BoundedLength(const char* s, std::size_t n)
{
    const void* zero = std::memchr(s, 0, n);
    return zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - s) : n;
}

}  // namespace qavlin

CByteString::CByteString() : CByteBuffer(1), m_nLength(0) {}

CByteString::CByteString(const char* s) : CByteString() { Append(s); }

CByteString::~CByteString() = default;

void CByteString::Assign(const char* s) { Assign(s, std::strlen(s)); }

void CByteString::Assign(const char* s, std::size_t n)
{
    n = qavlin::BoundedLength(s, n);
    if (PointsIntoThis(s)) {
        // The bytes lie in this string already, before its terminating zero:
        // move them to the front and clear what follows.
        char* d = reinterpret_cast<char*>(Data());
        std::memmove(d, s, n);
        std::memset(d + n, 0, m_nLength - n);
        m_nLength = n;
        return;
    }
    Clear();
    Insert(0, s, n);
}

void CByteString::Clear()
{
    std::memset(Data(), 0, m_nLength);
    m_nLength = 0;
}

void CByteString::Append(const char* s) { Insert(m_nLength, s, std::strlen(s)); }

void CByteString::Append(const char* s, std::size_t n) { Insert(m_nLength, s, qavlin::BoundedLength(s, n)); }

void CByteString::Append(const CByteString& s) { Insert(m_nLength, s.CStr(), s.Length()); }

void CByteString::AppendSlow(char c)
{
    if (c != 0) Insert(m_nLength, &c, 1);
}

void CByteString::Prepend(const char* s) { Insert(0, s, std::strlen(s)); }

void CByteString::Prepend(char c)
{
    if (c != 0) Insert(0, &c, 1);
}

bool CByteString::PointsIntoThis(const char* s) const
{
    // std::less gives a total order even for pointers into different blocks.
    const std::less<const char*> below;
    return !below(s, CStr()) && below(s, CStr() + Size());
}

void CByteString::Reserve(std::size_t n)
{
    if (n + 1 > Size()) Reallocate(n + 1);
}

void CByteString::Insert(std::size_t at, const char* s, std::size_t n)
{
    if (n == 0) return;
    if (PointsIntoThis(s)) {
        // Growing frees the block s points into, and moving the tail to make
        // room shifts the bytes under it: insert a copy of them instead.
        CByteString copy;
        copy.Reserve(n);
        std::memcpy(copy.Data(), s, n);
        copy.m_nLength = n;
        Insert(at, copy.CStr(), n);
        return;
    }
    std::size_t needed = m_nLength + n + 1;
    if (needed > Size()) {
        // Grow geometrically: texts are built one character at a time.
        std::size_t grown = Size() * 2;
        Reallocate(grown > needed ? grown : needed);
    }
    char* d = reinterpret_cast<char*>(Data());
    std::memmove(d + at + n, d + at, m_nLength - at);
    std::memcpy(d + at, s, n);
    m_nLength += n;
    d[m_nLength] = 0;
}
