// GetDecryptKeyC on hostile encryption-key streams and passwords. The first
// byte gives the password's length (low six bits) and, in its top bit,
// whether the rest follows a valid header.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "qavlin32.h"

using namespace qavlin_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t passwordLength = std::min<std::size_t>(data[0] & 0x3F, size - 1);
    const std::string password(reinterpret_cast<const char*>(data + 1), passwordLength);
    std::string input(reinterpret_cast<const char*>(data + 1 + passwordLength), size - 1 - passwordLength);
    if (data[0] & 0x80) input = "/KAVO-PUBLICKEY-SYSTEM-2000-VERSION1.90/\r\n=ENCRYPTION-KEY-STREAM=\r\n" + input;

    SentinelBuffer shared(QAVLIN_SHARED_KEY_SIZE, kGuard);
    const int result = GetDecryptKeyC(shared.Data(), input.c_str(), password.c_str(), 0, 0);
    if (result == 0) {
        Require(shared.Fits(), "shared key fits its documented size");
    } else {
        Require(result == 703 || result == 704 || result == 705, "documented result code");
        Require(shared.Untouched(), "nothing written on failure");
    }
    return 0;
}
