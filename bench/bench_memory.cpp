// Heap use of every export of the C interface. The global operator new and
// delete are replaced by counting versions; each case measures one call
// after a warm-up call on the same thread and reports:
//   bytes_per_call   bytes requested from the heap during the call
//   allocs_per_call  number of allocations during the call
//   peak_bytes       most bytes live at once during the call
// The bound for every export is 1 MiB per call. The first text call on a
// thread also allocates the packer's 128 KiB pair table once, which the
// warm-up call takes. Run:
//   cmake -S . -B build -DQAVLIN_BUILD_BENCH=ON && cmake --build build
//   build/bin/bench_memory
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "qavlin32.h"

namespace {

struct HeapCounter {
    std::size_t bytes = 0;
    std::size_t allocations = 0;
    std::size_t live = 0;
    std::size_t peak = 0;
};
HeapCounter g_heap;

// Each block carries its size in front of it, so that delete can count it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* CountedAlloc(std::size_t n)
{
    void* p = std::malloc(n + kHeader);
    if (p == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    g_heap.bytes += n;
    ++g_heap.allocations;
    g_heap.live += n;
    if (g_heap.live > g_heap.peak) g_heap.peak = g_heap.live;
    return static_cast<char*>(p) + kHeader;
}

void CountedFree(void* p) noexcept
{
    if (p == nullptr) return;
    void* block = static_cast<char*>(p) - kHeader;
    g_heap.live -= *static_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }

namespace {

constexpr const char* kPassword = "memory benchmark";

std::string SampleText(std::size_t n)
{
    const std::string word = "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd world \x90\xa2\x8a\x45\r\n";
    std::string s;
    while (s.size() < n) s += word;
    s.resize(n);
    return s;
}

std::string Encrypted(const std::string& text)
{
    std::vector<char> out(QAVLIN_CIPHERTEXT_SIZE(text.size()));
    TextEncryptC(out.data(), text.c_str(), static_cast<int>(text.size() + 1), kPassword, 0);
    return out.data();
}

// Runs call once to warm up, then once counted, and reports the counts;
// the benchmark loop itself times the call.
template <class F>
void Measure(benchmark::State& state, F call)
{
    call();
    const HeapCounter before = g_heap;
    g_heap.peak = g_heap.live;
    call();
    const HeapCounter after = g_heap;
    state.counters["bytes_per_call"] = static_cast<double>(after.bytes - before.bytes);
    state.counters["allocs_per_call"] = static_cast<double>(after.allocations - before.allocations);
    state.counters["peak_bytes"] = static_cast<double>(after.peak - before.live);
    for (auto _ : state) call();
}

// range(0): text length in bytes; range(1): 1 for the stdcall export.
void BM_TextEncrypt(benchmark::State& state)
{
    const std::string text = SampleText(static_cast<std::size_t>(state.range(0)));
    std::vector<char> out(QAVLIN_CIPHERTEXT_SIZE(text.size()));
    const int size = static_cast<int>(text.size() + 1);
    if (state.range(1) == 1) {
        Measure(state, [&] { benchmark::DoNotOptimize(TextEncryptB(out.data(), text.c_str(), size, kPassword, 0)); });
    } else {
        Measure(state, [&] { benchmark::DoNotOptimize(TextEncryptC(out.data(), text.c_str(), size, kPassword, 0)); });
    }
}

// range(0): plain text length; range(1): 1 for the stdcall export, 2 for
// the armoured block pasted after 1 MiB of other text.
void BM_TextDecrypt(benchmark::State& state)
{
    std::string input = Encrypted(SampleText(static_cast<std::size_t>(state.range(0))));
    if (state.range(1) == 2) input = SampleText(1 << 20) + "\r\n" + input;
    std::vector<char> out(QAVLIN_PLAINTEXT_SIZE);
    int length = 0;
    if (state.range(1) == 1) {
        Measure(state, [&] { benchmark::DoNotOptimize(TextDecryptB(out.data(), &length, input.c_str(), kPassword, 0)); });
    } else {
        Measure(state, [&] { benchmark::DoNotOptimize(TextDecryptC(out.data(), &length, input.c_str(), kPassword, 0)); });
    }
}

// The streams of one exchange at a key size.
struct Exchange {
    std::vector<char> pub = std::vector<char>(QAVLIN_PUBLIC_KEY_STREAM_SIZE);
    std::vector<char> enc = std::vector<char>(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE);
    std::vector<char> key = std::vector<char>(QAVLIN_SHARED_KEY_SIZE);

    explicit Exchange(int bits)
    {
        MakePublicKeyC(pub.data(), bits, kPassword, 0);
        MakeEncryptKeyC(enc.data(), key.data(), 0, pub.data(), 0);
    }
};

// range(0): key size; range(1): 1 for the stdcall export.
void BM_MakePublicKey(benchmark::State& state)
{
    const int bits = static_cast<int>(state.range(0));
    std::vector<char> out(QAVLIN_PUBLIC_KEY_STREAM_SIZE);
    if (state.range(1) == 1) {
        Measure(state, [&] { benchmark::DoNotOptimize(MakePublicKeyB(out.data(), bits, kPassword, 0)); });
    } else {
        Measure(state, [&] { benchmark::DoNotOptimize(MakePublicKeyC(out.data(), bits, kPassword, 0)); });
    }
}

void BM_MakeEncryptKey(benchmark::State& state)
{
    Exchange ex(static_cast<int>(state.range(0)));
    std::vector<char> out(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE);
    std::vector<char> key(QAVLIN_SHARED_KEY_SIZE);
    if (state.range(1) == 1) {
        Measure(state, [&] { benchmark::DoNotOptimize(MakeEncryptKeyB(out.data(), key.data(), 0, ex.pub.data(), 0)); });
    } else {
        Measure(state, [&] { benchmark::DoNotOptimize(MakeEncryptKeyC(out.data(), key.data(), 0, ex.pub.data(), 0)); });
    }
}

void BM_GetDecryptKey(benchmark::State& state)
{
    Exchange ex(static_cast<int>(state.range(0)));
    std::vector<char> key(QAVLIN_SHARED_KEY_SIZE);
    if (state.range(1) == 1) {
        Measure(state, [&] { benchmark::DoNotOptimize(GetDecryptKeyB(key.data(), ex.enc.data(), kPassword, 0, 0)); });
    } else {
        Measure(state, [&] { benchmark::DoNotOptimize(GetDecryptKeyC(key.data(), ex.enc.data(), kPassword, 0, 0)); });
    }
}

void BM_GetThisVersion(benchmark::State& state)
{
    if (state.range(0) == 1) {
        Measure(state, [] { benchmark::DoNotOptimize(GetThisVersionB()); });
    } else {
        Measure(state, [] { benchmark::DoNotOptimize(GetThisVersionC()); });
    }
}

void TextSizes(benchmark::internal::Benchmark* b)
{
    for (int n : {0, 100, 4000, 7127}) b->Args({n, 0});
    b->Args({7127, 1});
}

}  // namespace

BENCHMARK(BM_TextEncrypt)->Apply(TextSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextDecrypt)->Apply(TextSizes)->Args({7127, 2})->Args({0, 2})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakePublicKey)->Args({64, 0})->Args({1024, 0})->Args({1024, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeEncryptKey)->Args({64, 0})->Args({1024, 0})->Args({1024, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetDecryptKey)->Args({64, 0})->Args({1024, 0})->Args({1024, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetThisVersion)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
