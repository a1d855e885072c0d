#pragma once
// The limits of Lumeric's encryption pages, which the offline page follows
// too: 4000 bytes of code page 932 keep the library's processing time short;
// passwords have 1 to 16 bytes, as the pages' texts tell the user.
#include <cstddef>

namespace qavlin::exchange {

inline constexpr std::size_t kWizardMaxTextBytes = 4000;
inline constexpr std::size_t kWizardMaxPasswordBytes = 16;

}  // namespace qavlin::exchange
