#pragma once

#include <cstddef>
#include <memory>
#include <string.h>  // explicit_bzero
#include <string_view>
#include <vector>

// An allocator that wipes every block before it hands it back. A vector that
// uses it leaves no copy of a password or a plaintext in freed memory: not
// when it dies, and not when it grows into a new block.
template <class T>
struct ZeroingAllocator {
    using value_type = T;

    ZeroingAllocator() noexcept = default;
    template <class U>
    ZeroingAllocator(const ZeroingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return std::allocator<T>{}.allocate(n); }
    void deallocate(T* p, std::size_t n) noexcept
    {
        explicit_bzero(p, n * sizeof(T));
        std::allocator<T>{}.deallocate(p, n);
    }

    friend bool operator==(const ZeroingAllocator&, const ZeroingAllocator&) noexcept { return true; }
};

// Bytes of a text or a password on their way to or from the library.
using SecureBytes = std::vector<char, ZeroingAllocator<char>>;

inline std::string_view View(const SecureBytes& bytes) { return {bytes.data(), bytes.size()}; }

inline SecureBytes ToSecureBytes(std::string_view bytes) { return SecureBytes(bytes.begin(), bytes.end()); }
