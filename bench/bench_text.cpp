// Text functions against their floor: the chain of dependent logistic steps
// they must run (21 x 1045 for the mixing table, 200 for the check string,
// one per packed character). Each case reports `floor_ratio`, its time over
// the time of a bare chain of the same length measured in the same run.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "qavlin32.h"
#include "textcipher/logistic_step.h"

namespace {

std::string SampleText(int n)
{
    // Japanese prose in code page 932 with CR LF, mixed with ASCII.
    const std::string word = "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd world \x90\xa2\x8a\x45\r\n";
    std::string s;
    while (static_cast<int>(s.size()) < n) s += word;
    s.resize(n);
    return s;
}

std::string Encrypted(const std::string& text)
{
    std::vector<char> out(QAVLIN_CIPHERTEXT_SIZE(text.size()));
    TextEncryptC(out.data(), text.c_str(), static_cast<int>(text.size() + 1), "benchmark", 0);
    return out.data();
}

// The packed length N, read back from the payload's length prefix.
long PackedLength(const std::string& armoured)
{
    const std::size_t at = armoured.find("\r\n") + 2;
    return (armoured[at] - 33) + 50L * (armoured[at + 1] - 33) + 2500L * (armoured[at + 2] - 33);
}

double Chain(long steps)
{
    double x = 0.5;
    for (long i = 0; i < steps; ++i) x = qavlin::LogisticStep(x);
    return x;
}

// Processor time in seconds: on a shared machine the ratio of two
// processor times holds where wall times drift.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Processor seconds per step of a bare chain, measured now.
double SecondsPerStep()
{
    constexpr long kSteps = 2'000'000;
    const double start = CpuSeconds();
    benchmark::DoNotOptimize(Chain(kSteps));
    return (CpuSeconds() - start) / kSteps;
}

void ReportFloor(benchmark::State& state, long steps, double seconds)
{
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["floor_ratio"] = seconds / state.iterations() / (steps * SecondsPerStep());
}

void BM_TextEncryptC(benchmark::State& state)
{
    const std::string text = SampleText(static_cast<int>(state.range(0)));
    const long steps = 21 * 1045 + 200 + PackedLength(Encrypted(text));
    std::vector<char> out(QAVLIN_CIPHERTEXT_SIZE(text.size()));
    const double start = CpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TextEncryptC(out.data(), text.c_str(), static_cast<int>(text.size() + 1), "benchmark", 0));
    ReportFloor(state, steps, CpuSeconds() - start);
}

void BM_TextDecryptC(benchmark::State& state)
{
    const std::string armoured = Encrypted(SampleText(static_cast<int>(state.range(0))));
    const long steps = 21 * 1045 + 200 + PackedLength(armoured);
    std::vector<char> out(QAVLIN_PLAINTEXT_SIZE);
    int length = 0;
    const double start = CpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextDecryptC(out.data(), &length, armoured.c_str(), "benchmark", 0));
    ReportFloor(state, steps, CpuSeconds() - start);
}

// One offline password guess: decryption with a wrong password stops at the
// check string, after the mixing table and the check string are derived from
// the guess. `guesses_per_second` is the rate on one core of this machine.
void BM_PasswordGuess(benchmark::State& state)
{
    const std::string armoured = Encrypted(SampleText(100));
    std::vector<char> out(QAVLIN_PLAINTEXT_SIZE);
    int length = 0;
    const double start = CpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextDecryptC(out.data(), &length, armoured.c_str(), "wrong guess", 0));
    const double seconds = CpuSeconds() - start;
    state.counters["guesses_per_second"] = state.iterations() / seconds;
    ReportFloor(state, 21 * 1045 + 200, seconds);
}

void BM_LogisticChain(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Chain(state.range(0)));
}

}  // namespace

BENCHMARK(BM_TextEncryptC)->Arg(0)->Arg(100)->Arg(4000)->Arg(7127);
BENCHMARK(BM_TextDecryptC)->Arg(0)->Arg(100)->Arg(4000)->Arg(7127);
BENCHMARK(BM_PasswordGuess);
BENCHMARK(BM_LogisticChain)->Arg(21 * 1045 + 200);

BENCHMARK_MAIN();
