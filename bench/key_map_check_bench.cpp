// The check of a saved key map as large as one may be: 64 KiB with 32 programs' sections, every
// button a key string of 240 bytes, the rest comment lines, as bench/reload_busy.py saves it under
// Wine. The layout answers at once and counts the questions ("asks" per check), so the time is the
// logic's own and the count shows what the system would have been asked.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "fake/fake_ansi_code_page.h"
#include "keymap/key_map_start_check.h"
#include "null_platform.h"

namespace nubric::bench {
namespace {

class CountingLayout final : public KeyboardLayout {
 public:
  std::uint64_t asks = 0;
  std::uint8_t ScanCodeOf(std::uint8_t vk) override { return layout_.ScanCodeOf(vk); }
  std::optional<CharacterKey> KeyOfCharacter(char ch) override {
    ++asks;
    return layout_.KeyOfCharacter(ch);
  }
  bool IsLeadByte(std::uint8_t byte) override {
    ++asks;
    return layout_.IsLeadByte(byte);
  }

 private:
  FixedLayout layout_;
};

std::string LargeKeyMap() {
  std::string value;
  while (value.size() < 240) value += "abcdefghijklmnopqrstuvwxyz0123456789{PGDN 3}+{RIGHT}";
  value.resize(240);
  std::string file;
  const auto section = [&](const std::string& name) {
    file.append("[").append(name).append("]\r\n");
    for (const char* button : {"VolumeDown", "VolumeUp", "Mute", "Button255"}) {
      file.append(button).append(" = ").append(value).append("\r\n");
    }
  };
  section("A");
  section("B");
  for (int program = 0; program < 32; ++program) {
    section(std::string("p").append(std::to_string(program)).append(".exe"));
  }
  const std::string last = "[Default]\r\nVolumeDown = {PGDN}\r\n";
  while (file.size() + 80 + last.size() <= keymap::kMaxKeyMapFileBytes) {
    file.append(";").append(77, '-').append("\r\n");
  }
  return file.append(last);
}

void CheckKeyMapBench(benchmark::State& state) {
  const std::string file = LargeKeyMap();
  const keymap::FakeAnsiCodePage codePage;
  CountingLayout layout;
  std::uint64_t checks = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(keymap::CheckKeyMap(file, codePage, layout, RemapMode::Default));
    ++checks;
  }
  state.counters["asks"] = static_cast<double>(layout.asks) / static_cast<double>(checks);
  state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(CheckKeyMapBench)->Name("CheckKeyMap/64KiB")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nubric::bench
