#pragma once
// Binds Qavlin32.dll at run time as host programs do, and calls its exports
// through typed function pointers or through a thunk that watches the stack.
#include <windows.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tally.h"

extern "C" std::int32_t qv_call_checked(const void* fn, const std::int32_t* args, std::int32_t count,
                                        std::int32_t* espDelta, std::int32_t* registersKept);

enum class Member { B, C };  // B: stdcall, C: cdecl
enum class Route { Typed, Thunk };

inline constexpr Member kMembers[] = {Member::B, Member::C};
inline constexpr Route kRoutes[] = {Route::Typed, Route::Thunk};

std::string ExportName(const char* base, Member member);
std::string Describe(const char* base, Member member, Route route);

class DllBinding {
public:
    // Loads the DLL by file name and resolves every export by name and by
    // its ordinal; each export whose two addresses agree is usable.
    bool Load(const char* fileName, Tally& tally);
    // Number of exports resolved and compared.
    int ExportsChecked() const { return m_checked; }
    // The export's address, or nothing when it did not resolve.
    const void* Address(const char* base, Member member) const;
    bool HasPair(const char* base) const { return Address(base, Member::B) && Address(base, Member::C); }

private:
    HMODULE m_module = nullptr;
    std::map<std::string, const void*> m_addresses;
    int m_checked = 0;
};

inline std::int32_t Word(int value) { return value; }
inline std::int32_t Word(const void* pointer)
{
    return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

// Calls one member of the pair `base` with args. Typed calls go through a
// pointer of the member's own convention; thunk calls go through
// qv_call_checked, and the stack pointer and the callee-saved registers
// after the call are checked.
template <class FnB, class FnC, class... A>
int Call(const DllBinding& dll, Tally& tally, const char* base, Member member, Route route, A... args)
{
    const void* fn = dll.Address(base, member);
    if (route == Route::Typed) {
        const int result = member == Member::B ? reinterpret_cast<FnB>(fn)(args...)
                                               : reinterpret_cast<FnC>(fn)(args...);
        // Keeps the call out of tail position. GCC 12 for i686 turned it
        // into a jump with this function's own (cdecl) argument area, so a
        // stdcall callee popped arguments that belong to our caller.
        asm volatile("" ::: "memory");
        return result;
    }
    const std::array<std::int32_t, sizeof...(A)> words{Word(args)...};
    std::int32_t espDelta = 1;
    std::int32_t registersKept = 0;
    const int result = qv_call_checked(fn, words.data(), static_cast<std::int32_t>(words.size()), &espDelta,
                                       &registersKept);
    const std::int32_t expected = member == Member::B ? 0 : -4 * static_cast<std::int32_t>(words.size());
    tally.Check(espDelta == expected, ExportName(base, member) + ": stack pointer moved by " +
                                          std::to_string(espDelta) + " bytes, expected " +
                                          std::to_string(expected));
    tally.Check(registersKept == 1, ExportName(base, member) + ": ebx, esi or edi not preserved");
    return result;
}
