#include "common/secure_zero.h"

#include <atomic>
#include <cstring>

namespace qavlin {

namespace {
std::atomic<WipeObserver> g_observer{nullptr};
}

void SecureZero(void* p, std::size_t n)
{
    if (WipeObserver observer = g_observer.load(std::memory_order_acquire)) observer(p, n);
#if defined(__GNUC__) || defined(__clang__)
    // The empty statement claims to read the zeroed memory, so the optimiser
    // must keep the memset even right before the memory is released.
    std::memset(p, 0, n);
    __asm__ __volatile__("" : : "r"(p) : "memory");
#else
    // Writes through a volatile pointer are observable and never elided.
    volatile unsigned char* q = static_cast<volatile unsigned char*>(p);
    while (n--) *q++ = 0;
#endif
}

void SetWipeObserver(WipeObserver observer) { g_observer.store(observer, std::memory_order_release); }

}  // namespace qavlin
