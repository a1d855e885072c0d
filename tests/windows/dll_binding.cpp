/*
 * Loads the DLL and resolves each of the twelve exports both by name and by ordinal. It keeps an
 * address under the export's name only when the two lookups agree. Address then finds a member by
 * its base name plus the B or C suffix.
 */
#include "dll_binding.h"

namespace {

// The export directory in ordinal order: ordinal i + 1 is kExports[i].
constexpr const char* kExports[] = {
    "GetThisVersionB", "GetThisVersionC", "MakePublicKeyB", "MakePublicKeyC",
    "MakeEncryptKeyB", "MakeEncryptKeyC", "GetDecryptKeyB", "GetDecryptKeyC",
    "TextEncryptB",    "TextEncryptC",    "TextDecryptB",   "TextDecryptC",
};

const void* Resolve(HMODULE module, const char* nameOrOrdinal)
{
    return reinterpret_cast<const void*>(GetProcAddress(module, nameOrOrdinal));
}

}  // namespace

std::string ExportName(const char* base, Member member)
{
    return std::string(base) + (member == Member::B ? "B" : "C");
}

std::string Describe(const char* base, Member member, Route route)
{
    return ExportName(base, member) + (route == Route::Typed ? " (typed pointer)" : " (checked thunk)");
}

bool DllBinding::Load(const char* fileName, Tally& tally)
{
    m_module = LoadLibraryA(fileName);
    if (!tally.Check(m_module != nullptr,
                     std::string("LoadLibraryA(\"") + fileName + "\") failed, error " + std::to_string(GetLastError())))
        return false;
    // Ordinal i maps to kExports[i - 1]; a failed lookup is tallied, but the loop goes on.
    for (WORD ordinal = 1; ordinal <= 12; ++ordinal) {
        const char* name = kExports[ordinal - 1];
        const void* byName = Resolve(m_module, name);
        const void* byOrdinal = Resolve(m_module, MAKEINTRESOURCEA(ordinal));
        ++m_checked;
        tally.Check(byName != nullptr, std::string(name) + " not found by name");
        tally.Check(byOrdinal != nullptr, "ordinal " + std::to_string(ordinal) + " not found");
        if (byName && byOrdinal
            && tally.Check(byName == byOrdinal, std::string(name) + " and ordinal " + std::to_string(ordinal)
                                                    + " give different addresses"))
            m_addresses[name] = byName;
    }
    // Names outside the table, such as decorated forms, must not resolve.
    for (const char* stray : {"_TextEncryptB@20", "TextEncryptB@20", "_TextEncryptC"})
        tally.Check(Resolve(m_module, stray) == nullptr, std::string("stray export ") + stray);
    // Nothing may sit at ordinal 13, just past the table.
    tally.Check(Resolve(m_module, MAKEINTRESOURCEA(13)) == nullptr, "an export at ordinal 13");
    // Returns false only when the DLL fails to load; failed export checks stay in the tally.
    return true;
}

const void* DllBinding::Address(const char* base, Member member) const
{
    const auto it = m_addresses.find(ExportName(base, member));
    // Yields null for an export that failed to resolve or whose two addresses differed.
    return it == m_addresses.end() ? nullptr : it->second;
}
