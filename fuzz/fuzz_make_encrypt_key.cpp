// MakeEncryptKeyC on hostile public-key streams. With the first byte's low
// bit set the rest follows a valid header, so the number reader and the
// arithmetic behind it are reached; the clock is held so runs repeat.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "largeint/random_source.h"
#include "qavlin32.h"

using namespace qavlin_fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qavlin::SetRandomClock([]() -> std::int64_t { return 1'700'000'000; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) input = "/KAVO-PUBLICKEY-SYSTEM-2000-VERSION1.90/\r\n=PUBLIC-KEY-STREAM=\r\n" + input;

    SentinelBuffer stream(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE, kGuard), shared(QAVLIN_SHARED_KEY_SIZE, kGuard);
    const int result = MakeEncryptKeyC(stream.Data(), shared.Data(), 0, input.c_str(), 0);
    if (result == 0) {
        Require(stream.Fits(), "encryption-key stream fits its documented size");
        Require(shared.Fits(), "shared key fits its documented size");
    } else {
        Require(result == 702 || result == 704, "documented result code");
        Require(stream.Untouched() && shared.Untouched(), "nothing written on failure");
    }
    return 0;
}
