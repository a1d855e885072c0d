#pragma once
// Helpers shared by the fuzz targets: the tests' sentinel-filled output
// buffer with a guard zone, and an abort that names the broken promise.
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "sentinel_buffer.h"

namespace qavlin_fuzz {

using qavlin_test::SentinelBuffer;

// Room behind every output buffer in which a write past its documented size
// shows up.
inline constexpr std::size_t kGuard = 64;

inline void Require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

}  // namespace qavlin_fuzz
