// The multi-precision arithmetic against GMP. Each case runs the library's
// operation under Google Benchmark and then GMP's counterpart on the same
// operands in the same run; the counter `gmp_ratio` is the library's CPU
// time per operation over GMP's (goal for PowMod: 1.5 or less). Run:
//   cmake -S . -B build -DQAVLIN_BUILD_BENCH=ON && cmake --build build
//   build/bin/bench_largeint --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// PowMod uses the 1024 entry of the key system's moduli table (1025 bits)
// with the exponent (p - 1) / 2 of FindGenerator, and a 128-bit exponent
// like the sender's random exponent k.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "largeint/fixed_width.h"
#include "largeint/large_int.h"
#include "largeint/large_int_divide.h"
#include "largeint/pow_mod.h"
#include "pubkey/moduli_table.h"

namespace {

// The 1024 entry of the key system's moduli table, 1025 bits.
const char* const kModulus1024 = qavlin::ModulusDecimal(1024);

// A 301-digit generator candidate, as FindGenerator draws for size 1024.
const char* const kBase301 =
    "703717311485239961305129117208361940839162618744262357519648051925337047451186097458215602359738094628593047"
    "826574149130238411650983307140419337215608497226391002815183690961723045158649028380739478564519637206918261"
    "7035712816340871649750349126490157362971384184609250153947102983746192451091340761355";

// 128-bit exponent (2^127 + a random tail).
const char* const kExponent128 = "233140825912887656349103591538213491977";

class Mpz {
public:
    Mpz() { mpz_init(m_z); }
    explicit Mpz(const char* text) { mpz_init_set_str(m_z, text, 10); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    ~Mpz() { mpz_clear(m_z); }
    mpz_ptr get() { return m_z; }
    std::string str() const
    {
        char* s = mpz_get_str(nullptr, 10, m_z);
        std::string r(s);
        void (*freefunc)(void*, size_t);
        mp_get_memory_functions(nullptr, nullptr, &freefunc);
        freefunc(s, r.size() + 1);
        return r;
    }

private:
    mpz_t m_z;
};

// CPU time of the calling thread: both sides of a ratio are measured with
// it, so that other load on the machine does not tilt the ratio.
double ThreadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

// GMP's seconds per call of f, measured for at least 0.2 s of CPU time.
template <class F>
double AnchorSeconds(F f)
{
    long n = 0;
    const double start = ThreadSeconds();
    double elapsed = 0;
    do {
        for (int i = 0; i < 16; ++i) f();
        n += 16;
        elapsed = ThreadSeconds() - start;
    } while (elapsed < 0.2);
    return elapsed / static_cast<double>(n);
}

// Runs the library's operation as the benchmark loop and reports the ratio
// of its CPU time per call to GMP's.
template <class Ours, class Gmp>
void RunAgainstGmp(benchmark::State& state, Ours ours, Gmp gmp)
{
    const double start = ThreadSeconds();
    for (auto _ : state) ours();
    const double oursSeconds = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
    const double gmpSeconds = AnchorSeconds(gmp);
    state.counters["ours_us"] = oursSeconds * 1e6;
    state.counters["gmp_us"] = gmpSeconds * 1e6;
    state.counters["gmp_ratio"] = oursSeconds / gmpSeconds;
}

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_largeint: %s differs from GMP\n", what);
        std::exit(1);
    }
}

// ---------------------------------------------------------------------------
// PowMod

void BM_PowMod(benchmark::State& state)
{
    const CLargeInt p(kModulus1024);
    const CLargeInt g(kBase301);
    const bool full = state.range(0) == 1023;
    const CLargeInt e = full ? (p - 1) / 2 : CLargeInt(kExponent128);
    Mpz mp(kModulus1024), mg(kBase301), me(e.GetText()), mr;
    mpz_powm(mr.get(), mg.get(), me.get(), mp.get());
    Check(mr.str() == qavlin::PowMod(g, e, p).GetText(), "PowMod");
    state.counters["exponent_bits"] = static_cast<double>(mpz_sizeinbase(me.get(), 2));
    RunAgainstGmp(
        state, [&] { benchmark::DoNotOptimize(qavlin::PowMod(g, e, p)); },
        [&] { mpz_powm(mr.get(), mg.get(), me.get(), mp.get()); benchmark::ClobberMemory(); });
}

// The engine alone, without the CLargeInt conversions.
void BM_FixedPowMod(benchmark::State& state)
{
    const CLargeInt p(kModulus1024);
    const bool full = state.range(0) == 1023;
    const CLargeInt e = full ? (p - 1) / 2 : CLargeInt(kExponent128);
    qavlin::FixedNum fp, fg, fe, fr;
    qavlin::FixedFromDecimal(fp, kModulus1024);
    qavlin::FixedFromDecimal(fg, kBase301);
    qavlin::FixedFromDecimal(fe, e.GetText());
    Mpz mp(kModulus1024), mg(kBase301), me(e.GetText()), mr;
    RunAgainstGmp(
        state, [&] { qavlin::FixedPowMod(fr, fg, fe, fp); benchmark::ClobberMemory(); },
        [&] { mpz_powm(mr.get(), mg.get(), me.get(), mp.get()); benchmark::ClobberMemory(); });
}

// ---------------------------------------------------------------------------
// Division

// range(0): dividend bits; the divisor is the 1025-bit modulus, or 16 (the
// key-stream coding's n / 16) when range(1) is 1.
void BM_DivideViaFixed(benchmark::State& state)
{
    const CLargeInt p(kModulus1024);
    const bool small = state.range(1) == 1;
    const CLargeInt x = state.range(0) == 2048 ? p * p - 12345 : p - 2;
    const CLargeInt y = small ? CLargeInt(16) : p - 99;
    Mpz mx(x.GetText()), my(y.GetText()), mq, mr;
    mpz_tdiv_qr(mq.get(), mr.get(), mx.get(), my.get());
    Check(mq.str() == qavlin::DivideViaFixed(x, y).GetText(), "DivideViaFixed");
    Check(mr.str() == qavlin::RemainderViaFixed(x, y).GetText(), "RemainderViaFixed");
    RunAgainstGmp(
        state, [&] { benchmark::DoNotOptimize(qavlin::DivideViaFixed(x, y)); },
        [&] { mpz_tdiv_q(mq.get(), mx.get(), my.get()); benchmark::ClobberMemory(); });
}

void BM_FixedDivMod(benchmark::State& state)
{
    const CLargeInt p(kModulus1024);
    const CLargeInt x = p * p - 12345;
    qavlin::FixedNum fa, fd, fq, fr;
    qavlin::FixedFromDecimal(fa, x.GetText());
    qavlin::FixedFromDecimal(fd, kModulus1024);
    Mpz mx(x.GetText()), my(kModulus1024), mq, mr;
    RunAgainstGmp(
        state, [&] { qavlin::FixedDivMod(fa, fd, fq, fr); benchmark::ClobberMemory(); },
        [&] { mpz_tdiv_qr(mq.get(), mr.get(), mx.get(), my.get()); benchmark::ClobberMemory(); });
}

// ---------------------------------------------------------------------------
// Decimal conversions; range(0) is the number of decimal digits.

std::string DigitsText(long n)
{
    std::string s;
    for (long i = 0; i < n; ++i) s += static_cast<char>('1' + (i * 7 + i / 3) % 9);
    return s;
}

void BM_TextToLargeInt(benchmark::State& state)
{
    const std::string text = DigitsText(state.range(0));
    Mpz z;
    RunAgainstGmp(
        state, [&] { benchmark::DoNotOptimize(CLargeInt(text.c_str())); },
        [&] { mpz_set_str(z.get(), text.c_str(), 10); benchmark::ClobberMemory(); });
}

void BM_LargeIntGetText(benchmark::State& state)
{
    const std::string text = DigitsText(state.range(0));
    const CLargeInt x(text.c_str());
    Check(text == x.GetText(), "GetText");
    Mpz z(text.c_str());
    char buffer[kLargeIntTextSize];
    RunAgainstGmp(
        state, [&] { benchmark::DoNotOptimize(x.GetText()); },
        [&] { mpz_get_str(buffer, 10, z.get()); benchmark::ClobberMemory(); });
}

void BM_FixedFromDecimal(benchmark::State& state)
{
    const std::string text = DigitsText(state.range(0));
    qavlin::FixedNum a;
    Mpz z;
    RunAgainstGmp(
        state, [&] { qavlin::FixedFromDecimal(a, text.c_str()); benchmark::ClobberMemory(); },
        [&] { mpz_set_str(z.get(), text.c_str(), 10); benchmark::ClobberMemory(); });
}

void BM_FixedToDecimal(benchmark::State& state)
{
    const std::string text = DigitsText(state.range(0));
    qavlin::FixedNum a;
    qavlin::FixedFromDecimal(a, text.c_str());
    Mpz z(text.c_str());
    char out[qavlin::kFixedDecimalSize];
    char gmpOut[qavlin::kFixedDecimalSize + 2];
    qavlin::FixedToDecimal(out, a);
    Check(text == out, "FixedToDecimal");
    RunAgainstGmp(
        state, [&] { qavlin::FixedToDecimal(out, a); benchmark::ClobberMemory(); },
        [&] { mpz_get_str(gmpOut, 10, z.get()); benchmark::ClobberMemory(); });
}

}  // namespace

BENCHMARK(BM_PowMod)->Arg(1023)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedPowMod)->Arg(1023)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DivideViaFixed)->Args({2048, 0})->Args({1025, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedDivMod)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextToLargeInt)->Arg(309)->Arg(1640)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargeIntGetText)->Arg(309)->Arg(1640)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedFromDecimal)->Arg(309)->Arg(1640)->Arg(2466)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedToDecimal)->Arg(309)->Arg(1640)->Arg(2466)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
