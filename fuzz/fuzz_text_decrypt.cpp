// TextDecryptC on hostile input. The first byte chooses the password's
// length; with its top bit set the rest becomes a payload behind a valid
// header and check string, so the fuzzer reaches the unshifting and
// unpacking code that a wrong check string would otherwise guard.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "qavlin32.h"
#include "textcipher/logistic_shifter.h"

using namespace qavlin_fuzz;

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

    SentinelBuffer out(QAVLIN_PLAINTEXT_SIZE, kGuard);
    int length = qavlin_test::kSentinelInt;
    const int result = TextDecryptC(out.Data(), &length, input.c_str(), password.c_str(), 0);
    if (result == 0) {
        Require(out.Fits(), "decrypted text fits its documented size");
    } else {
        Require(length == qavlin_test::kSentinelInt && out.Untouched(), "nothing written on failure");
        Require(result == QAVLIN_ERR_WRONG_PASSWORD || result == QAVLIN_ERR_NO_CIPHERTEXT ||
                    result == QAVLIN_ERR_DAMAGED,
                "documented result code");
    }
    return 0;
}
