/*
 * Replays version, encrypt and decrypt records against the DLL, checking every member of the pair
 * over every route against the result stored in the record. Each replay reads its fields by
 * position, counts one failure and returns false when the pair is not bound, and otherwise calls
 * through Call with both the stdcall and the cdecl pointer type. Only a call that gave the
 * expected result has its output checked: on success against the recorded bytes, on failure for
 * being left as it was filled. The static_asserts tie these pointer types to the header's
 * declarations, so a changed calling convention stops the build instead of corrupting the stack at
 * run time.
 */
#include "text_replay.h"

#include <type_traits>

#include "qavlin32.h"
#include "record_fields.h"
#include "sentinel_buffer.h"

namespace {

using VersionB = int(__stdcall*)();
using VersionC = int(__cdecl*)();
using TextEncryptBFn = int(__stdcall*)(char*, const char*, int, const char*, int);
using TextEncryptCFn = int(__cdecl*)(char*, const char*, int, const char*, int);
using TextDecryptBFn = int(__stdcall*)(char*, int*, const char*, const char*, int);
using TextDecryptCFn = int(__cdecl*)(char*, int*, const char*, const char*, int);

// The public header declares the same conventions as the test calls with.
static_assert(std::is_same_v<decltype(&GetThisVersionB), VersionB>);
static_assert(std::is_same_v<decltype(&GetThisVersionC), VersionC>);
static_assert(std::is_same_v<decltype(&TextEncryptB), TextEncryptBFn>);
static_assert(std::is_same_v<decltype(&TextEncryptC), TextEncryptCFn>);
static_assert(std::is_same_v<decltype(&TextDecryptB), TextDecryptBFn>);
static_assert(std::is_same_v<decltype(&TextDecryptC), TextDecryptCFn>);

// Builds the tail of a failure message, for example result 3 against expected 0 gives ": result 3,
// expected 0".
std::string Got(int result, int expected)
{
    return ": result " + std::to_string(result) + ", expected " + std::to_string(expected);
}

}  // namespace

bool ReplayVersion(const DllBinding& dll, Tally& tally, const vectors::Record& record)
{
    const int expected = IntAt(record, 1);
    // After this point the function returns true whatever the single checks give; false only means
    // the record could not be replayed at all.
    if (!tally.Check(dll.HasPair("GetThisVersion"), "GetThisVersion not bound")) return false;
    for (Member m : kMembers)
        for (Route r : kRoutes) {
            const int v = Call<VersionB, VersionC>(dll, tally, "GetThisVersion", m, r);
            tally.Check(v == expected, Describe("GetThisVersion", m, r) + Got(v, expected));
        }
    return true;
}

// encrypt <label> <text> <textSize> <password> <reserved> <result> <ciphertext>
bool ReplayEncrypt(const DllBinding& dll, Tally& tally, const vectors::Record& record)
{
    const std::string label = BytesAt(record, 1);
    const std::string text = BytesAt(record, 2);
    const int textSize = IntAt(record, 3);
    const std::string password = BytesAt(record, 4);
    const int reserved = IntAt(record, 5);
    const int expected = IntAt(record, 6);
    const std::string ciphertext = BytesAt(record, 7);
    if (!tally.Check(dll.HasPair("TextEncrypt"), "TextEncrypt not bound")) return false;
    for (Member m : kMembers)
        for (Route r : kRoutes) {
            const std::string what = Describe("TextEncrypt", m, r) + ", " + label;
            // A fresh buffer is made for each call, so bytes left by an earlier member or route
            // cannot pass as this call's output; it is sized for the ciphertext of the longest
            // text allowed.
            qavlin_test::SentinelBuffer out(QAVLIN_CIPHERTEXT_SIZE(QAVLIN_MAX_TEXT_LENGTH), 256);
            const int result = Call<TextEncryptBFn, TextEncryptCFn>(dll, tally, "TextEncrypt", m, r, out.Data(),
                                                                    text.c_str(), textSize, password.c_str(),
                                                                    reserved);
            // A wrong result skips the output checks, so one mismatch counts as one failure, not
            // two.
            if (!tally.Check(result == expected, what + Got(result, expected))) continue;
            // The recorded ciphertext is what the Linux build wrote, so equality shows both builds
            // give the same bytes.
            if (expected == QAVLIN_OK)
                tally.Check(out.Holds(ciphertext), what + ": ciphertext differs from the Linux build's");
            else
                tally.Check(out.Untouched(), what + ": buffer written on failure");
        }
    return true;
}

// decrypt <label> <input> <password> <reserved> <result> <length> <text>
bool ReplayDecrypt(const DllBinding& dll, Tally& tally, const vectors::Record& record)
{
    const std::string label = BytesAt(record, 1);
    const std::string input = BytesAt(record, 2);
    const std::string password = BytesAt(record, 3);
    const int reserved = IntAt(record, 4);
    const int expected = IntAt(record, 5);
    const int expectedLength = IntAt(record, 6);
    const std::string text = BytesAt(record, 7);
    if (!tally.Check(dll.HasPair("TextDecrypt"), "TextDecrypt not bound")) return false;
    for (Member m : kMembers)
        for (Route r : kRoutes) {
            const std::string what = Describe("TextDecrypt", m, r) + ", " + label;
            qavlin_test::SentinelBuffer out(QAVLIN_PLAINTEXT_SIZE, 256);
            // Length starts at the sentinel value, so that a failing call that writes it anyway is
            // caught below.
            int length = qavlin_test::kSentinelInt;
            const int result = Call<TextDecryptBFn, TextDecryptCFn>(dll, tally, "TextDecrypt", m, r, out.Data(),
                                                                    &length, input.c_str(), password.c_str(),
                                                                    reserved);
            // As in the encrypt replay, output is judged only when the result code matched.
            if (!tally.Check(result == expected, what + Got(result, expected))) continue;
            if (expected == QAVLIN_OK) {
                tally.Check(out.Holds(text), what + ": text differs from the Linux build's");
                tally.Check(length == expectedLength, what + ": length " + std::to_string(length) + ", expected " +
                                                          std::to_string(expectedLength));
            } else {
                // On failure neither the text buffer nor the length may have been written.
                tally.Check(out.Untouched() && length == qavlin_test::kSentinelInt, what + ": output written on failure");
            }
        }
    return true;
}
