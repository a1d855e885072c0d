#include "common/secure_zero.h"

#include <atomic>

namespace qavlin {

namespace {
std::atomic<WipeObserver> g_observer{nullptr};
}

void SecureZero(void* p, std::size_t n)
{
    if (WipeObserver observer = g_observer.load(std::memory_order_acquire)) observer(p, n);
    // Writes through a volatile pointer are observable behaviour and are
    // never elided, even right before the memory is released.
    volatile unsigned char* q = static_cast<volatile unsigned char*>(p);
    while (n--) *q++ = 0;
}

void SetWipeObserver(WipeObserver observer) { g_observer.store(observer, std::memory_order_release); }

}  // namespace qavlin
