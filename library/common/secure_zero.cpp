#include "common/secure_zero.h"

namespace qavlin {

void SecureZero(void* p, std::size_t n)
{
    // Writes through a volatile pointer are observable behaviour and are
    // never elided, even right before the memory is released.
    volatile unsigned char* q = static_cast<volatile unsigned char*>(p);
    while (n--) *q++ = 0;
}

}  // namespace qavlin
