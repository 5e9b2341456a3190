// The cost of the program's own work on the hot-key path: the six key strings through
// SendKeyString, and one WM_HOTKEY message through the dispatcher for each hot key in each mode,
// on a platform that does nothing, with the built-in keys and with a key map of program sections
// whose programs take turns in front (each press then finds the program anew). Each reports its
// heap allocations per call ("allocs") and the key events it sent per call ("events"), which
// shows that the path was not cut short.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "allocation_count.h"
#include "keymap/key_map_parser.h"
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

// Every character is the byte of the same value: the key map below is ASCII.
class Latin1 final : public keymap::AnsiCodePage {
 public:
  keymap::CharacterCode Encode(char32_t codePoint) const override {
    keymap::CharacterCode code;
    if (codePoint < 0x100) code.bytes[code.size++] = static_cast<char>(codePoint);
    return code;
  }
  keymap::AnsiCharacter Decode(std::string_view ansi) const override {
    return {static_cast<unsigned char>(ansi.front()), 1};
  }
};

// Two programs with a section each that names every button, which wins in every mode, and the
// default mode's own section.
constexpr const char* kProgramsInFront[] = {"SumatraPDF.exe", "msedge.exe"};
constexpr std::string_view kKeyMap =
    "[Default]\nVolumeDown = {PGDN}\nVolumeUp = {PGUP}\nMute = {DOWN 5}\nButton255 = {BS}\n"
    "[SumatraPDF.exe]\nVolumeDown = {RIGHT}\nVolumeUp = {LEFT}\nMute = ^c\nButton255 = {END}\n"
    "[msedge.exe]\nVolumeDown = {DOWN}\nVolumeUp = {UP}\nMute = +{RIGHT}\nButton255 = {CTRL}\n";

// withKeyMap: the key map above, with its two programs in front by turns, one press each.
void HotKeyMessageBench(benchmark::State& state, RemapMode mode, Button button, bool withKeyMap) {
  NullPlatform platform;
  HotKeySet hotKeys(platform);
  keymap::KeyMapReading reading;
  if (withKeyMap) {
    reading = keymap::ReadKeyMap(kKeyMap, Latin1());
    if (!reading.problems.Empty() || reading.table.ProgramCount() != 2) {
      state.SkipWithError("the benchmark's key map did not read");
      return;
    }
    platform.programNames = kProgramsInFront;
  }
  Dispatcher dispatcher(platform.keyboard, platform, hotKeys, reading.table, platform, platform,
                        platform, platform);
  dispatcher.SetMode(mode);
  hotKeys.SetHotKeys(HotKeySetOp::RegisterAll);

  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    platform.tick = platform.tick < kLastTick ? platform.tick + kTickStep : kFirstTick;
    if (withKeyMap) platform.front = platform.front % 2 + 1;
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
  for (const bool withKeyMap : {false, true}) {
    for (const RemapMode mode : {RemapMode::Default, RemapMode::OptionA, RemapMode::OptionB}) {
      for (const Button button : kButtons) {
        benchmark::RegisterBenchmark(
            (std::string(withKeyMap ? "OnHotKeyPrograms" : "OnHotKey") + "/mode" +
             std::to_string(static_cast<int>(mode)) + "/key" + std::to_string(IndexOf(button) + 1))
                .c_str(),
            HotKeyMessageBench, mode, button, withKeyMap);
      }
    }
  }
  return true;
}();

}  // namespace
}  // namespace nubric::bench
