// The cost of the program's own work on the hot-key path: the six key strings through
// SendKeyString, and one WM_HOTKEY message through the dispatcher for each hot key in each mode,
// on a platform that does nothing. Each reports its heap allocations per call ("allocs")
// and the key events it sent per call ("events"), which shows that the path was not cut short.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "allocation_count.h"
#include "keystring/send_key_string.h"
#include "null_platform.h"
#include "remap/dispatcher.h"
#include "remap/hot_key_set.h"

namespace nubric::bench {
namespace {

// The repeat filter lets a message through once 150 ms have passed since the last one.
constexpr std::uint32_t kTickStep = 150;
// Far from the tick 0 that the mute time starts at, so that a message for the 255 key is never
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
  NullPlatform platform;
  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(SendKeyString(platform.keyboard, keys));
  }
  ReportPerCall(state, AllocationCount() - allocationsBefore, platform.keyboard.keyEvents);
}

void HotKeyMessageBench(benchmark::State& state, RemapMode mode, Button button) {
  NullPlatform platform;
  HotKeySet hotKeys(platform);
  const KeyTable table;
  Dispatcher dispatcher(platform.keyboard, platform, hotKeys, table, platform, platform, platform,
                        platform);
  dispatcher.SetMode(mode);
  hotKeys.SetHotKeys(HotKeySetOp::RegisterAll);

  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    platform.tick = platform.tick < kLastTick ? platform.tick + kTickStep : kFirstTick;
    dispatcher.HandleHotKey(ButtonSet(button), platform.tick);
  }
  ReportPerCall(state, AllocationCount() - allocationsBefore, platform.keyboard.keyEvents);
}

const char* const kKeyStrings[] = {"{DOWN}", "{UP}", "{BS}", "+{RIGHT}", "^c", "{CTRL}"};

[[maybe_unused]] const bool registered = [] {
  for (const char* keys : kKeyStrings) {
    benchmark::RegisterBenchmark((std::string("SendKeyString/") + keys).c_str(), SendKeyStringBench,
                                 keys);
  }
  for (const RemapMode mode : {RemapMode::Default, RemapMode::OptionA, RemapMode::OptionB}) {
    for (const Button button : kButtons) {
      benchmark::RegisterBenchmark(("OnHotKey/mode" + std::to_string(static_cast<int>(mode)) +
                                    "/key" + std::to_string(IndexOf(button) + 1))
                                       .c_str(),
                                   HotKeyMessageBench, mode, button);
    }
  }
  return true;
}();

}  // namespace
}  // namespace nubric::bench
