#include "largeint/random_source.h"

#include <atomic>
#include <ctime>
#include <mutex>

namespace qavlin {

namespace {

thread_local std::uint32_t t_nNext = kRandomInitialState;

std::once_flag g_offsetOnce;
std::uint32_t g_nOffset = 0;

std::int64_t SystemSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::atomic<RandomClock> g_pClock{nullptr};

}  // namespace

void SeedRandom(std::uint32_t nSeed) { t_nNext = nSeed; }

int NextRandom()
{
    t_nNext = t_nNext * 1103515245u + 12345u;
    return static_cast<int>((t_nNext / 65536u) % 32768u);
}

std::uint32_t RandomOffset()
{
    // The value is drawn from a generator in its initial state (srand(1)),
    // not from the calling thread's, so that the offset does not depend on
    // what that thread drew before.
    std::call_once(g_offsetOnce, [] {
        const std::uint32_t nSaved = t_nNext;
        t_nNext = kRandomInitialState;
        g_nOffset = static_cast<std::uint32_t>(NextRandom());
        t_nNext = nSaved;
    });
    return g_nOffset;
}

void SetRandomClock(RandomClock pClock) { g_pClock.store(pClock, std::memory_order_release); }

std::int64_t RandomClockSeconds()
{
    const RandomClock pClock = g_pClock.load(std::memory_order_acquire);
    return pClock != nullptr ? pClock() : SystemSeconds();
}

}  // namespace qavlin
