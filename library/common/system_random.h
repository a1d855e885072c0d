#pragma once
#include <cstddef>

namespace qavlin {

// Fills n bytes from the operating system's cryptographic random source:
// getrandom(2) on Linux, BCryptGenRandom with the system-preferred generator
// on Windows, getentropy(3) elsewhere (WebAssembly, the BSDs). Returns false,
// with the buffer wiped, when the source fails; a caller then fails closed.
// This file is the only place in the library that calls the operating system.
bool FillRandom(void* bytes, std::size_t n);

// Tests replace the source, to see a failure or to count draws; nullptr
// restores the operating system's source. Not part of the C interface.
using RandomFill = bool (*)(void* bytes, std::size_t n);
void SetRandomFill(RandomFill fill);

}  // namespace qavlin
