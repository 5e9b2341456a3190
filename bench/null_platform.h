// The parts of the platform that the hot-key path touches, doing nothing: every call returns at
// once with a fixed answer, so that a benchmark times the program's own work and not a fake's
// logging. Two answers are not fixed: the tick, which a benchmark advances, and the atoms, one
// per name, so that the four hot keys differ.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keystring/keyboard.h"
#include "keystring/silent_keyboard.h"
#include "platform/banner.h"
#include "remap/clock.h"
#include "remap/error_box.h"
#include "remap/hot_key_registry.h"
#include "remap/program_in_front.h"

namespace nubric::bench {

// The key of "c" (67, no Shift) for every byte: of the six key strings only "^c" asks.
class FixedLayout final : public KeyboardLayout {
 public:
  std::uint8_t ScanCodeOf(std::uint8_t) override { return 0x1E; }
  std::optional<CharacterKey> KeyOfCharacter(char) override { return CharacterKey{0x43, 0}; }
  bool IsLeadByte(std::uint8_t) override { return false; }
};

// Counts the key events it drops.
class CountingKeyboard final : public SilentKeyboard {
 public:
  using SilentKeyboard::SilentKeyboard;
  std::uint64_t keyEvents = 0;
  void SendKeyEvent(const KeyEvent&) override { ++keyEvents; }
};

class NullPlatform final : public Clock,
                           public HotKeyRegistry,
                           public Banner,
                           public Screen,
                           public ErrorBox,
                           public ForegroundWindows {
 public:
  std::uint32_t tick = 1000000;
  FixedLayout layout;
  CountingKeyboard keyboard{layout};

  // --- Clock ---
  std::uint32_t Tick() override { return tick; }
  void Sleep(std::uint32_t) override {}

  // --- HotKeyRegistry: "NUBRIC1" to "NUBRIC4" get 0xC001 to 0xC004 ---
  std::uint16_t AddAtom(const char* name) override {
    std::size_t length = 0;
    while (name[length] != '\0') ++length;
    return static_cast<std::uint16_t>(0xC000 + (name[length - 1] - '0'));
  }
  void DeleteAtom(std::uint16_t) override {}
  bool RegisterHotKey(std::uint16_t, std::uint32_t) override { return true; }
  void UnregisterHotKey(std::uint16_t) override {}

  // --- Screen ---
  std::int32_t Width() override { return 1280; }
  std::int32_t Height() override { return 800; }
  // --- Banner ---
  void SetCaption(const char*) override {}
  void ShowAt(std::int32_t, std::int32_t) override {}
  void Hide() override {}

  // --- ErrorBox ---
  void ShowError(const char*) override {}

  // --- ForegroundWindows: none in front, so every press sends the mode's keys, unless a
  // benchmark puts a window in front; window n (1 and up) is programNames[n - 1]'s ---
  std::uintptr_t front = 0;
  const char* const* programNames = nullptr;
  std::uintptr_t WindowInFront() override { return front; }
  ProgramName ProgramFileName(std::uintptr_t window) override {
    return window == 0 || programNames == nullptr ? ProgramName{}
                                                  : ProgramName(programNames[window - 1]);
  }
};

}  // namespace nubric::bench
