// The key functions against GMP. Each case runs one key export under Google
// Benchmark, with the random source's clock held on one second so that
// every call draws the same numbers and does the same work, and then GMP
// doing the same modular exponentiations on the same numbers in the same
// run. The counter `gmp_ratio` is the export's time per call over the time
// of GMP's mpz_powm for those exponentiations, `sec_ratio` the same over
// GMP's constant-time mpz_powm_sec:
//   MakePublicKey:  g^2, g^q (the generator test, once: repeated candidates
//                   within one second are not tested again) and y = g^x;
//   MakeEncryptKey: y^k and c = g^k, k drawn like the export's secret,
//                   uniformly from [2, p - 2];
//   GetDecryptKey:  c^x.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "largeint/random_source.h"
#include "pubkey/public_key_system.h"
#include "pubkey/stream_number.h"
#include "qavlin32.h"
#include "textcipher/stream_armor.h"

namespace {

constexpr const char* kPassword = "correct horse 16";

std::int64_t HeldClock() { return 1700000000; }

class Mpz {
public:
    Mpz() { mpz_init(m_z); }
    explicit Mpz(const CLargeInt& n) { mpz_init_set_str(m_z, n.GetText(), 10); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    ~Mpz() { mpz_clear(m_z); }
    mpz_ptr get() { return m_z; }

private:
    mpz_t m_z;
};

// The numbers of a key stream, read by the library's own reader.
std::vector<CLargeInt> Numbers(const std::string& stream, int header)
{
    CStreamArmor armour;
    CByteString body, hex;
    armour.ExtractAfterHeader(body, stream.c_str(), header);
    CStreamArmor::FilterHex(hex, body.CStr());
    std::vector<CLargeInt> n(4);
    const bool ok = header == qavlin::kHeaderPublicKey ? qavlin::ReadPublicKeyNumbers(hex, n[0], n[1], n[3])
                                                : qavlin::ReadEncryptKeyNumbers(hex, n[0], n[1], n[2], n[3]);
    if (!ok) {
        std::fprintf(stderr, "bench_pubkey: unreadable key stream\n");
        std::exit(1);
    }
    return n;  // g, y or c, 0, p
}

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_pubkey: %s differs from GMP\n", what);
        std::exit(1);
    }
}

// Both sides are timed in processor time, so that other work on a shared
// machine does not tilt the ratio.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// GMP's seconds per call of f, measured for at least 0.2 s.
template <class F>
double GmpSeconds(F f)
{
    long n = 0;
    const double start = CpuSeconds();
    double elapsed = 0;
    do {
        for (int i = 0; i < 8; ++i) f();
        n += 8;
        elapsed = CpuSeconds() - start;
    } while (elapsed < 0.2);
    return elapsed / static_cast<double>(n);
}

// One modular power by GMP: the plain one or the constant-time one.
using PowmFunction = void (*)(mpz_ptr, mpz_srcptr, mpz_srcptr, mpz_srcptr);

template <class Ours, class Gmp>
void RunAgainstGmp(benchmark::State& state, Ours ours, Gmp gmp)
{
    const double start = CpuSeconds();
    for (auto _ : state) ours();
    const double oursSeconds = (CpuSeconds() - start) / static_cast<double>(state.iterations());
    const double gmpSeconds = GmpSeconds([&] { gmp(&mpz_powm); });
    const double secSeconds = GmpSeconds([&] { gmp(&mpz_powm_sec); });
    state.counters["gmp_us"] = gmpSeconds * 1e6;
    state.counters["gmp_ratio"] = oursSeconds / gmpSeconds;
    state.counters["sec_us"] = secSeconds * 1e6;
    state.counters["sec_ratio"] = oursSeconds / secSeconds;
}

// The streams of one exchange at a key size, made with the clock held.
struct Exchange {
    std::string publicKey, encryptionKey;
    std::vector<char> stream = std::vector<char>(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE);
    std::vector<char> key = std::vector<char>(QAVLIN_SHARED_KEY_SIZE);

    explicit Exchange(int bits)
    {
        qavlin::SetRandomClock(&HeldClock);
        std::vector<char> pub(QAVLIN_PUBLIC_KEY_STREAM_SIZE);
        Check(MakePublicKeyC(pub.data(), bits, kPassword, 0) == 0, "MakePublicKey");
        publicKey = pub.data();
        Check(MakeEncryptKeyC(stream.data(), key.data(), 0, publicKey.c_str(), 0) == 0, "MakeEncryptKey");
        encryptionKey = stream.data();
    }
};

void BM_MakePublicKey(benchmark::State& state)
{
    const int bits = static_cast<int>(state.range(0));
    const Exchange ex(bits);
    const std::vector<CLargeInt> n = Numbers(ex.publicKey, qavlin::kHeaderPublicKey);
    Mpz g(n[0]), y(n[1]), p(n[3]), q(n[3] / 2), x(CPublicKeySystem::PasswordToNumber(kPassword)), two, r;
    mpz_set_ui(two.get(), 2);
    mpz_powm(r.get(), g.get(), x.get(), p.get());
    Check(mpz_cmp(r.get(), y.get()) == 0, "y");
    std::vector<char> out(QAVLIN_PUBLIC_KEY_STREAM_SIZE);
    RunAgainstGmp(
        state, [&] { benchmark::DoNotOptimize(MakePublicKeyC(out.data(), bits, kPassword, 0)); },
        [&](PowmFunction powm) {
            powm(r.get(), g.get(), two.get(), p.get());
            powm(r.get(), g.get(), q.get(), p.get());
            powm(r.get(), g.get(), x.get(), p.get());
            benchmark::ClobberMemory();
        });
}

void BM_MakeEncryptKey(benchmark::State& state)
{
    Exchange ex(static_cast<int>(state.range(0)));
    const std::vector<CLargeInt> pub = Numbers(ex.publicKey, qavlin::kHeaderPublicKey);
    Mpz g(pub[0]), y(pub[1]), p(pub[3]), k, r;
    // k in [2, p - 2], from a seeded generator.
    gmp_randstate_t random;
    gmp_randinit_default(random);
    gmp_randseed_ui(random, 15);
    mpz_sub_ui(r.get(), p.get(), 3);
    mpz_urandomm(k.get(), random, r.get());
    mpz_add_ui(k.get(), k.get(), 2);
    gmp_randclear(random);
    RunAgainstGmp(
        state,
        [&] {
            benchmark::DoNotOptimize(
                MakeEncryptKeyC(ex.stream.data(), ex.key.data(), 0, ex.publicKey.c_str(), 0));
        },
        [&](PowmFunction powm) {
            powm(r.get(), y.get(), k.get(), p.get());
            powm(r.get(), g.get(), k.get(), p.get());
            benchmark::ClobberMemory();
        });
}

void BM_GetDecryptKey(benchmark::State& state)
{
    Exchange ex(static_cast<int>(state.range(0)));
    const std::vector<CLargeInt> enc = Numbers(ex.encryptionKey, qavlin::kHeaderEncryptionKey);
    Mpz c(enc[1]), p(enc[3]), x(CPublicKeySystem::PasswordToNumber(kPassword)), r;
    RunAgainstGmp(
        state,
        [&] {
            benchmark::DoNotOptimize(
                GetDecryptKeyC(ex.key.data(), ex.encryptionKey.c_str(), kPassword, 0, 0));
        },
        [&](PowmFunction powm) {
            powm(r.get(), c.get(), x.get(), p.get());
            benchmark::ClobberMemory();
        });
}

}  // namespace

BENCHMARK(BM_MakePublicKey)->Arg(64)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeEncryptKey)->Arg(64)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetDecryptKey)->Arg(64)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
