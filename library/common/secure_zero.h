#pragma once
#include <cstddef>

namespace qavlin {

// Overwrites n bytes with zeros in a way the optimiser cannot drop, so that
// passwords, plain texts and key material do not outlive their buffers.
void SecureZero(void* p, std::size_t n);

// Tests install an observer to see every region just before it is wiped
// (null removes it). Not part of the C interface.
using WipeObserver = void (*)(const void* p, std::size_t n);
void SetWipeObserver(WipeObserver observer);

}  // namespace qavlin
