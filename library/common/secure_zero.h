#pragma once
#include <cstddef>

namespace qavlin {

// Overwrites n bytes with zeros in a way the optimiser cannot drop, so that
// passwords, plain texts and key material do not outlive their buffers.
void SecureZero(void* p, std::size_t n);

}  // namespace qavlin
