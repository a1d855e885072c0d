#pragma once
// Installs the library's wipe observer for one scope and records which byte
// patterns were still present in a region at the moment it was wiped.
#include <string>
#include <utility>
#include <vector>

#include "common/secure_zero.h"

namespace qavlin_test {

struct WipeLog {
    static inline std::vector<std::string> patterns;
    static inline std::vector<bool> seen;

    static void Observe(const void* p, std::size_t n)
    {
        const std::string region(static_cast<const char*>(p), n);
        for (std::size_t i = 0; i < patterns.size(); ++i)
            if (region.find(patterns[i]) != std::string::npos) seen[i] = true;
    }

    explicit WipeLog(std::vector<std::string> p)
    {
        patterns = std::move(p);
        seen.assign(patterns.size(), false);
        qavlin::SetWipeObserver(&Observe);
    }
    ~WipeLog() { qavlin::SetWipeObserver(nullptr); }
    WipeLog(const WipeLog&) = delete;
    WipeLog& operator=(const WipeLog&) = delete;
};

}  // namespace qavlin_test
