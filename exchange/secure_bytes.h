#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace qavlin::exchange {

// An allocator that wipes every block before it hands it back. A vector that
// uses it leaves no copy of a password or a plain text in freed memory: not
// when it dies, and not when it grows into a new block.
template <class T>
struct WipingAllocator {
    using value_type = T;

    WipingAllocator() noexcept = default;
    template <class U>
    WipingAllocator(const WipingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept
    {
        // Writes through a volatile pointer are never optimised away.
        volatile unsigned char* bytes = reinterpret_cast<volatile unsigned char*>(p);
        for (std::size_t i = 0; i < n * sizeof(T); ++i) bytes[i] = 0;
        std::allocator<T>{}.deallocate(p, n);
    }

    friend bool operator==(const WipingAllocator&, const WipingAllocator&) noexcept { return true; }
};

// Bytes of a text or a password on their way to or from the library.
using SecureBytes = std::vector<char, WipingAllocator<char>>;

inline std::string_view View(const SecureBytes& bytes) { return {bytes.data(), bytes.size()}; }

inline SecureBytes ToSecureBytes(std::string_view bytes) { return SecureBytes(bytes.begin(), bytes.end()); }

}  // namespace qavlin::exchange
