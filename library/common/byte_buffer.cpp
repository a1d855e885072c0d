/*
 * Allocates, copies, resizes and frees a heap byte block; a new block always starts zeroed, and
 * the old block is wiped through SecureZero before delete[] both on resize and on destruction.
 */
#include "common/byte_buffer.h"

#include <cstring>

#include "common/secure_zero.h"

namespace {

unsigned char* AllocateZeroed(std::size_t size)
{
    unsigned char* p = new unsigned char[size];
    std::memset(p, 0, size);
    return p;
}

void Release(unsigned char* p, std::size_t size)
{
    qavlin::SecureZero(p, size);
    delete[] p;
}

}  // namespace

CByteBuffer::CByteBuffer(std::size_t size)
    : m_pData(AllocateZeroed(size ? size : 1)), m_nSize(size ? size : 1)
{
}

CByteBuffer::CByteBuffer(const CByteBuffer& other)
    : m_pData(AllocateZeroed(other.m_nSize)), m_nSize(other.m_nSize)
{
    std::memcpy(m_pData, other.m_pData, m_nSize);
}

CByteBuffer& CByteBuffer::operator=(const CByteBuffer& other)
{
    if (this != &other) {
        Reallocate(other.m_nSize);
        std::memcpy(m_pData, other.m_pData, m_nSize);
    }
    return *this;
}

CByteBuffer::~CByteBuffer()
{
    Release(m_pData, m_nSize);
}

void CByteBuffer::Reallocate(std::size_t size)
{
    // A request for zero is stored as one byte, so a later request for 0 or 1 on a one-byte block
    // returns at once without allocating.
    if (size == 0) size = 1;
    if (size == m_nSize) return;
    unsigned char* p = AllocateZeroed(size);
    std::memcpy(p, m_pData, size < m_nSize ? size : m_nSize);
    Release(m_pData, m_nSize);
    m_pData = p;
    m_nSize = size;
}
