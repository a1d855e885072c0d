/*
 * Replays the key-exchange records of a vectors file against the loaded DLL, calling each function
 * through both members and both routes, which makes four calls per record. Every output goes into
 * a SentinelBuffer with kSlack spare bytes. Successful results are compared with the recorded
 * values, and on failure the buffers must still hold only the sentinel. Call3 fixes the binding,
 * tally, member and route, and CheckAgreement chains MakeEncryptKey and GetDecryptKey to confirm
 * that sender and recipient get the same shared key.
 */
#include "key_replay.h"

#include <optional>
#include <type_traits>

#include "qavlin32.h"
#include "record_fields.h"
#include "sentinel_buffer.h"

namespace {

using MakePublicKeyBFn = int(__stdcall*)(char*, int, const char*, int);
using MakePublicKeyCFn = int(__cdecl*)(char*, int, const char*, int);
using MakeEncryptKeyBFn = int(__stdcall*)(char*, char*, int, const char*, int);
using MakeEncryptKeyCFn = int(__cdecl*)(char*, char*, int, const char*, int);
using GetDecryptKeyBFn = int(__stdcall*)(char*, const char*, const char*, int, int);
using GetDecryptKeyCFn = int(__cdecl*)(char*, const char*, const char*, int, int);

// The public header declares the same conventions as the test calls with.
static_assert(std::is_same_v<decltype(&MakePublicKeyB), MakePublicKeyBFn>);
static_assert(std::is_same_v<decltype(&MakePublicKeyC), MakePublicKeyCFn>);
static_assert(std::is_same_v<decltype(&MakeEncryptKeyB), MakeEncryptKeyBFn>);
static_assert(std::is_same_v<decltype(&MakeEncryptKeyC), MakeEncryptKeyCFn>);
static_assert(std::is_same_v<decltype(&GetDecryptKeyB), GetDecryptKeyBFn>);
static_assert(std::is_same_v<decltype(&GetDecryptKeyC), GetDecryptKeyCFn>);

// Output buffers a little larger than the header's sizes, so that a result
// overrunning a documented size shows up as a check instead of a crash.
constexpr std::size_t kSlack = 256;

using qavlin_test::SentinelBuffer;

// Builds the suffix of a failure message: result 3 with expected 0 gives ": result 3, expected 0".
std::string Got(int result, int expected)
{
    return ": result " + std::to_string(result) + ", expected " + std::to_string(expected);
}

// Holds references to the binding and the tally, so it must not outlive them; each method forwards
// to Call with its export's function-pointer types.
struct Call3 {
    const DllBinding& dll;
    Tally& tally;
    Member m;
    Route r;

    int MakePublicKey(SentinelBuffer& stream, int keyBits, const std::string& password) const
    {
        return Call<MakePublicKeyBFn, MakePublicKeyCFn>(dll, tally, "MakePublicKey", m, r, stream.Data(), keyBits,
                                                        password.c_str(), 0);
    }
    int MakeEncryptKey(SentinelBuffer& stream, SentinelBuffer& shared, const std::string& publicStream) const
    {
        return Call<MakeEncryptKeyBFn, MakeEncryptKeyCFn>(dll, tally, "MakeEncryptKey", m, r, stream.Data(),
                                                          shared.Data(), 0, publicStream.c_str(), 0);
    }
    int GetDecryptKey(SentinelBuffer& shared, const std::string& encryptionStream, const std::string& password) const
    {
        return Call<GetDecryptKeyBFn, GetDecryptKeyCFn>(dll, tally, "GetDecryptKey", m, r, shared.Data(),
                                                        encryptionStream.c_str(), password.c_str(), 0, 0);
    }
};

// The text a successful call wrote, checked against the documented size.
std::optional<std::string> Written(Tally& tally, const SentinelBuffer& out, std::size_t documentedSize,
                                   const std::string& what)
{
    const std::optional<std::string> text = out.WrittenText();
    // An unterminated or overrun output yields an empty optional, so callers skip the checks that
    // would read it.
    if (!tally.Check(text.has_value(), what + ": output not terminated or written past its end")) return text;
    // The length plus the terminator must fit the documented size; the kSlack spare bytes let an
    // overrun be measured here instead of corrupting memory.
    tally.Check(text->size() + 1 <= documentedSize, what + ": " + std::to_string(text->size() + 1) +
                                                        " bytes, above the documented " +
                                                        std::to_string(documentedSize));
    return text;
}

// MakeEncryptKey on the public-key stream, then GetDecryptKey on its
// encryption-key stream with the password: both must give the same key.
void CheckAgreement(const Call3& call, const std::string& publicStream, const std::string& password,
                    const std::string& what)
{
    SentinelBuffer enc(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE, kSlack), sent(QAVLIN_SHARED_KEY_SIZE, kSlack),
        received(QAVLIN_SHARED_KEY_SIZE, kSlack);
    const int made = call.MakeEncryptKey(enc, sent, publicStream);
    // Each failure ends the check, since the later steps need the earlier outputs.
    if (!call.tally.Check(made == QAVLIN_OK, what + ", MakeEncryptKey" + Got(made, QAVLIN_OK))) return;
    const auto encStream = Written(call.tally, enc, QAVLIN_ENCRYPTION_KEY_STREAM_SIZE, what + ", encryption key");
    const auto sentKey = Written(call.tally, sent, QAVLIN_SHARED_KEY_SIZE, what + ", sender's key");
    if (!encStream || !sentKey) return;
    // The recipient uses the encryption-key stream exactly as it was written, with the password
    // that made the public key.
    const int got = call.GetDecryptKey(received, *encStream, password);
    if (!call.tally.Check(got == QAVLIN_OK, what + ", GetDecryptKey" + Got(got, QAVLIN_OK))) return;
    // The recipient's buffer must hold exactly the sender's shared key.
    call.tally.Check(received.Holds(*sentKey), what + ": the recipient's key differs from the sender's");
}

}  // namespace

// decrypt-key <label> <stream> <password> <result> <shared key>
bool ReplayDecryptKey(const DllBinding& dll, Tally& tally, const vectors::Record& record)
{
    const std::string label = BytesAt(record, 1);
    const std::string stream = BytesAt(record, 2);
    const std::string password = BytesAt(record, 3);
    const int expected = IntAt(record, 4);
    const std::string sharedKey = BytesAt(record, 5);
    // Returns false before any call when either member is missing, so main does not count the
    // record as compared.
    if (!tally.Check(dll.HasPair("GetDecryptKey"), "GetDecryptKey not bound")) return false;
    for (Member m : kMembers)
        for (Route r : kRoutes) {
            const std::string what = Describe("GetDecryptKey", m, r) + ", " + label;
            SentinelBuffer out(QAVLIN_SHARED_KEY_SIZE, kSlack);
            const int result = Call3{dll, tally, m, r}.GetDecryptKey(out, stream, password);
            // On a wrong result the output is not inspected any further.
            if (!tally.Check(result == expected, what + Got(result, expected))) continue;
            // A recorded success must reproduce the recorded shared key; a recorded failure must
            // leave the buffer untouched.
            if (expected == QAVLIN_OK)
                tally.Check(out.Holds(sharedKey), what + ": shared key differs from the Linux build's");
            else
                tally.Check(out.Untouched(), what + ": buffer written on failure");
        }
    // Returns true even when checks failed; those failures are counted in the tally.
    return true;
}

// public-key <label> <keyBits> <password> <result>
bool ReplayPublicKeyFailure(const DllBinding& dll, Tally& tally, const vectors::Record& record)
{
    const std::string label = BytesAt(record, 1);
    const int keyBits = IntAt(record, 2);
    const std::string password = BytesAt(record, 3);
    const int expected = IntAt(record, 4);
    if (!tally.Check(dll.HasPair("MakePublicKey"), "MakePublicKey not bound")) return false;
    for (Member m : kMembers)
        for (Route r : kRoutes) {
            const std::string what = Describe("MakePublicKey", m, r) + ", " + label;
            SentinelBuffer out(QAVLIN_PUBLIC_KEY_STREAM_SIZE, kSlack);
            const int result = Call3{dll, tally, m, r}.MakePublicKey(out, keyBits, password);
            // Every matching result is treated as a failure, so the buffer must still be
            // untouched.
            if (tally.Check(result == expected, what + Got(result, expected)))
                tally.Check(out.Untouched(), what + ": buffer written on failure");
        }
    return true;
}

// encrypt-key <label> <public-key stream> <result>
bool ReplayEncryptKeyFailure(const DllBinding& dll, Tally& tally, const vectors::Record& record)
{
    const std::string label = BytesAt(record, 1);
    const std::string stream = BytesAt(record, 2);
    const int expected = IntAt(record, 3);
    if (!tally.Check(dll.HasPair("MakeEncryptKey"), "MakeEncryptKey not bound")) return false;
    for (Member m : kMembers)
        for (Route r : kRoutes) {
            const std::string what = Describe("MakeEncryptKey", m, r) + ", " + label;
            SentinelBuffer enc(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE, kSlack), shared(QAVLIN_SHARED_KEY_SIZE, kSlack);
            const int result = Call3{dll, tally, m, r}.MakeEncryptKey(enc, shared, stream);
            // Both the encryption-key stream and the shared-key buffer must stay unwritten when
            // the expected failure occurs.
            if (tally.Check(result == expected, what + Got(result, expected)))
                tally.Check(enc.Untouched() && shared.Untouched(), what + ": buffers written on failure");
        }
    return true;
}

// round-trip <label> <keyBits> <password> <public-key stream of the Linux build>
bool ReplayRoundTrip(const DllBinding& dll, Tally& tally, const vectors::Record& record)
{
    const std::string label = BytesAt(record, 1);
    const int keyBits = IntAt(record, 2);
    const std::string password = BytesAt(record, 3);
    const std::string linuxStream = BytesAt(record, 4);
    if (!tally.Check(dll.HasPair("MakePublicKey") && dll.HasPair("MakeEncryptKey") && dll.HasPair("GetDecryptKey"),
                     "key functions not bound"))
        return false;
    for (Member m : kMembers)
        for (Route r : kRoutes) {
            // Makes a fresh key pair for each member and route and tests agreement twice: once
            // with this DLL's own public key and once with the stream the Linux build wrote.
            const Call3 call{dll, tally, m, r};
            const std::string what = Describe("MakePublicKey", m, r) + ", " + label;
            SentinelBuffer pub(QAVLIN_PUBLIC_KEY_STREAM_SIZE, kSlack);
            const int made = call.MakePublicKey(pub, keyBits, password);
            // When key generation fails, continue also skips the Linux stream check for this
            // member and route.
            if (!tally.Check(made == QAVLIN_OK, what + Got(made, QAVLIN_OK))) continue;
            // An unusable public-key stream skips only its own agreement check; the Linux stream
            // is still tried.
            if (const auto stream = Written(tally, pub, QAVLIN_PUBLIC_KEY_STREAM_SIZE, what))
                CheckAgreement(call, *stream, password, what);
            // Checks that this DLL derives matching keys from the Linux build's public key with
            // the same password.
            CheckAgreement(call, linuxStream, password, ExportName("MakeEncryptKey", m) + " on the Linux build's "
                                                            + label + " public key");
        }
    return true;
}
