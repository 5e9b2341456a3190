// The memory trim's fill of 600 MiB against a plain memset of the same size. Each fill gets a
// fresh mapping, so that both pay the same page faults, as the trim's fresh block does; the
// mapping and unmapping are not timed. The two alternate within one run and swap order on
// every round, and each reports its fastest round: the least disturbed by the other programs
// on the machine.
#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

#include "trim/memory_trim.h"
#include "trim/zero_fill.h"

namespace nubric::bench {
namespace {

void* FreshBlock() {
  void* block =
      mmap(nullptr, kTrimBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return block;
}

template <typename Fill>
double TimedFill(Fill fill) {
  void* block = FreshBlock();
  const auto start = std::chrono::steady_clock::now();
  fill(block);
  benchmark::ClobberMemory();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  munmap(block, kTrimBlockBytes);
  return elapsed.count();
}

void TrimFillAgainstMemset(benchmark::State& state) {
  const auto zeroFill = [](void* block) { ZeroFill(block, kTrimBlockBytes); };
  const auto plainMemset = [](void* block) {
    std::memset(block, 0, kTrimBlockBytes);
    benchmark::DoNotOptimize(block);
  };
  double bestZeroFill = std::numeric_limits<double>::infinity();
  double bestMemset = bestZeroFill;
  bool zeroFillFirst = true;
  for (auto _ : state) {
    double round = 0;
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn == 0) == zeroFillFirst) {
        const double seconds = TimedFill(zeroFill);
        bestZeroFill = std::min(bestZeroFill, seconds);
        round += seconds;
      } else {
        const double seconds = TimedFill(plainMemset);
        bestMemset = std::min(bestMemset, seconds);
        round += seconds;
      }
    }
    state.SetIterationTime(round);
    zeroFillFirst = !zeroFillFirst;
  }
  state.counters["zerofill_ms"] = bestZeroFill * 1e3;
  state.counters["memset_ms"] = bestMemset * 1e3;
  state.counters["ratio"] = bestZeroFill / bestMemset;
}

BENCHMARK(TrimFillAgainstMemset)
    ->Iterations(6)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nubric::bench
