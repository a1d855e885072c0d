#pragma once
#include <cstddef>

// A heap block of bytes, zero-filled when allocated and wiped before it is
// released. A request for 0 bytes gets one byte, so Data() is never null.
class CByteBuffer {
public:
    explicit CByteBuffer(std::size_t size = 0);
    CByteBuffer(const CByteBuffer& other);
    CByteBuffer& operator=(const CByteBuffer& other);
    virtual ~CByteBuffer();

    unsigned char* Data() { return m_pData; }
    const unsigned char* Data() const { return m_pData; }
    std::size_t Size() const { return m_nSize; }
    unsigned char& operator[](std::size_t i) { return m_pData[i]; }
    unsigned char operator[](std::size_t i) const { return m_pData[i]; }

protected:
    // Grows or shrinks the block to `size` bytes, keeping the common prefix
    // and zero-filling the rest; the old block is wiped before it is freed.
    void Reallocate(std::size_t size);

private:
    unsigned char* m_pData;
    std::size_t m_nSize;
};
