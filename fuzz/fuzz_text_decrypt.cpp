// TextDecryptC on hostile input. The first byte chooses the password's
// length; with its top bit set the rest becomes a payload behind a valid
// header and check string, so the fuzzer reaches the unshifting and
// unpacking code that a wrong check string would otherwise guard.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qavlin32.h"
#include "textcipher/logistic_shifter.h"

namespace {

class CheckString : public CLogisticShifter {
public:
    explicit CheckString(const std::string& password)
    {
        SetPassword(password.c_str());
        MakeCheckString();
    }
    const char* Text() const { return m_strCheck.CStr(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const bool sealed = data[0] & 0x80;
    const std::size_t passwordLength = std::min<std::size_t>(data[0] & 0x3F, size - 1);
    const std::string password(reinterpret_cast<const char*>(data + 1), passwordLength);
    std::string rest(reinterpret_cast<const char*>(data + 1 + passwordLength), size - 1 - passwordLength);

    std::string input = rest;
    if (sealed) {
        // Seven prefix characters from the input, then the right check string.
        const std::string prefix = rest.substr(0, 7);
        input = "/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.91*/\r\n" + prefix + CheckString(password.c_str()).Text()
              + rest.substr(prefix.size());
    }

    constexpr char kSentinel = '\x5a';
    std::vector<char> out(QAVLIN_PLAINTEXT_SIZE + 16, kSentinel);
    int length = 0x5a5a5a5a;
    const int result = TextDecryptC(out.data(), &length, input.c_str(), password.c_str(), 0);
    if (result == 0) {
        // The text and its zero fit the documented bound.
        if (std::memchr(out.data(), 0, QAVLIN_PLAINTEXT_SIZE) == nullptr) std::abort();
        for (std::size_t i = QAVLIN_PLAINTEXT_SIZE; i < out.size(); ++i)
            if (out[i] != kSentinel) std::abort();
    } else {
        // Nothing is written on failure.
        if (length != 0x5a5a5a5a) std::abort();
        for (char c : out)
            if (c != kSentinel) std::abort();
        if (result != 501 && result != 502 && result != 601) std::abort();
    }
    return 0;
}
