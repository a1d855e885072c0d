#pragma once
// The random source of the key functions, internal to the
// library: a generator of the classic rand / srand kind whose state belongs
// to the calling thread, a process-wide offset taken once from a generator
// in its initial state, and a replaceable clock of whole seconds.
//
// The generator is the example of the ISO C standard (7.22.2), on a 32-bit
// unsigned state so that every build, 32-bit Windows included, gives the
// same sequence:
//     next = next * 1103515245 + 12345;  (modulo 2^32)
//     value = (next / 65536) % 32768;    (0 .. 32767)
// A thread's state starts at 1, as after srand(1). The C runtime of Linux
// shares one generator between threads; this one is thread_local, which
// gives every platform the same per-thread behaviour.

#include <cstdint>

namespace qavlin {

constexpr int kRandomValueMax = 32767;
// The generator's state before any seeding (srand(1)).
constexpr std::uint32_t kRandomInitialState = 1;

// srand: sets the calling thread's state.
void SeedRandom(std::uint32_t nSeed);
// rand: the next value 0..32767 of the calling thread's generator.
int NextRandom();

// The process-wide offset: on the first call in the process, one value is
// taken from the generator in its initial state (as the first rand() of a
// process that never called srand: 16838 for this generator) and kept until
// the process ends. It is drawn from a generator in the initial state even
// if the calling thread's generator was seeded before, so the offset never
// depends on call order. Thread-safe (std::call_once); later calls return
// the stored value.
std::uint32_t RandomOffset();

// The clock: whole seconds, std::time by default. Tests replace it to hold
// the second still or move it without sleeping; nullptr restores std::time.
// The pointer is atomic, so setting it while other threads read it is safe.
using RandomClock = std::int64_t (*)();
void SetRandomClock(RandomClock pClock);
std::int64_t RandomClockSeconds();

}  // namespace qavlin
