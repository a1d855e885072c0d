#include "common/system_random.h"

#include <atomic>
#include <cstdint>

#include "common/secure_zero.h"

#if defined(_WIN32)
#  include <windows.h>
#  include <bcrypt.h>
#elif defined(__linux__)
#  include <cerrno>
#  include <sys/random.h>
#else
#  include <unistd.h>
#endif

namespace qavlin {

namespace {

std::atomic<RandomFill> g_pFill{nullptr};

#if defined(_WIN32)
bool SystemFill(void* bytes, std::size_t n)
{
    auto* p = static_cast<unsigned char*>(bytes);
    while (n > 0) {
        const ULONG chunk = n > 0x10000000u ? 0x10000000u : static_cast<ULONG>(n);
        if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, p, chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
            return false;
        p += chunk;
        n -= chunk;
    }
    return true;
}
#elif defined(__linux__)
// Blocks until the kernel's pool is initialised (no GRND_NONBLOCK); a signal
// that interrupts the wait is not a failure. Requests above 256 bytes may be
// answered in part, so the rest is asked for again.
bool SystemFill(void* bytes, std::size_t n)
{
    auto* p = static_cast<unsigned char*>(bytes);
    while (n > 0) {
        const ssize_t got = getrandom(p, n, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}
#else
// getentropy gives at most 256 bytes a call.
bool SystemFill(void* bytes, std::size_t n)
{
    auto* p = static_cast<unsigned char*>(bytes);
    while (n > 0) {
        const std::size_t chunk = n > 256 ? 256 : n;
        if (getentropy(p, chunk) != 0) return false;
        p += chunk;
        n -= chunk;
    }
    return true;
}
#endif

}  // namespace

bool FillRandom(void* bytes, std::size_t n)
{
    const RandomFill pFill = g_pFill.load(std::memory_order_acquire);
    const bool filled = pFill != nullptr ? pFill(bytes, n) : SystemFill(bytes, n);
    if (!filled) SecureZero(bytes, n);
    return filled;
}

void SetRandomFill(RandomFill fill) { g_pFill.store(fill, std::memory_order_release); }

}  // namespace qavlin
