// The cost of the program's own work on the hot-key path: the six key strings through
// SendKeyString, and one WM_HOTKEY message through TForm1's message method for each hot key in
// each mode, on a seam that does nothing. Each reports its heap allocations per call ("allocs")
// and the key events it sent per call ("events"), which shows that the path was not cut short.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "allocation_count.h"
#include "shell/main_window.h"
#include "remap/hot_key_set.h"
#include "shell/main_unit.h"
#include "null_seam.h"
#include "keystring/send_key_string.h"

namespace nubric::bench {
namespace {

// The repeat filter lets a message through once 150 ms have passed since the last one.
constexpr std::uint32_t kTickStep = 150;
// Far from the tick 0 that LastMuteTick starts at, so that a message for the 255 key is never
// read as the second half of the toggle gesture; wound back before the counter could wrap.
constexpr std::uint32_t kFirstTick = 1000000;
constexpr std::uint32_t kLastTick = 0xF0000000;

void ReportPerCall(benchmark::State& state, std::uint64_t allocations, std::uint64_t events) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["events"] =
      benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}

void SendKeyStringBench(benchmark::State& state, const char* keys) {
  NullSeam seam;
  ScopedOs os(seam);
  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    SendKeyString(keys);
  }
  ReportPerCall(state, AllocationCount() - allocationsBefore, seam.keyEvents);
}

void HotKeyMessageBench(benchmark::State& state, std::int32_t mode, int key) {
  ResetMainUnit();
  NullSeam seam;
  ScopedOs os(seam);
  TForm1 form;
  RemapMode = mode;
  SetHotKeys(1);
  const std::uint16_t ids[] = {HotKeyId1, HotKeyId2, HotKeyId3, HotKeyId4};
  TMessage message;
  message.Msg = WM_HOTKEY_MSG;
  message.WParam = ids[key - 1];

  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    seam.tick = seam.tick < kLastTick ? seam.tick + kTickStep : kFirstTick;
    form.Dispatch(message);
  }
  ReportPerCall(state, AllocationCount() - allocationsBefore, seam.keyEvents);
  SetHotKeys(2);
  ResetMainUnit();
}

const char* const kKeyStrings[] = {"{DOWN}", "{UP}", "{BS}", "+{RIGHT}", "^c", "{CTRL}"};

[[maybe_unused]] const bool registered = [] {
  for (const char* keys : kKeyStrings) {
    benchmark::RegisterBenchmark((std::string("SendKeyString/") + keys).c_str(), SendKeyStringBench,
                                 keys);
  }
  for (std::int32_t mode = 0; mode <= 2; ++mode) {
    for (int key = 1; key <= 4; ++key) {
      benchmark::RegisterBenchmark(
          ("WMHotKey/mode" + std::to_string(mode) + "/key" + std::to_string(key)).c_str(),
          HotKeyMessageBench, mode, key);
    }
  }
  return true;
}();

}  // namespace
}  // namespace nubric::bench
