// The parts of the platform that the hot-key path touches, doing nothing: every call returns at
// once with a fixed answer, so that a benchmark times the program's own work and not a fake's
// logging. Two answers are not fixed: the tick, which a benchmark advances, and the atoms, one
// per name, so that the four hot keys differ.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keystring/keyboard.h"
#include "platform/forms.h"
#include "platform/system.h"

namespace nubric::bench {

class NullPlatform final : public Keyboard,
                           public Clock,
                           public HotKeyRegistry,
                           public MainForm,
                           public Banner,
                           public Screen,
                           public ErrorBox {
 public:
  std::uint32_t tick = 1000000;
  std::uint64_t keyEvents = 0;

  // --- Keyboard ---
  void SendKeyEvent(std::uint8_t, std::uint8_t, std::uint32_t) override { ++keyEvents; }
  std::uint8_t ScanCodeOf(std::uint8_t) override { return 0x1E; }
  // The key of "c" (67, no Shift) for every byte: of the six key strings only "^c" asks.
  std::int16_t KeyOfCharacter(char) override { return 0x43; }
  bool IsLeadByte(std::uint8_t) override { return false; }
  WindowRef ForegroundWindow() override { return 0x1000; }
  std::uint32_t ThreadOfWindow(WindowRef, std::uint32_t& processId) override {
    processId = 300;
    return 200;
  }
  std::uint32_t CurrentThread() override { return 100; }
  bool AttachInput(std::uint32_t, std::uint32_t, bool) override { return true; }
  HandleRef OpenProcess(std::uint32_t, std::uint32_t) override { return 0x5000; }
  void WaitForInputIdle(HandleRef, std::uint32_t) override {}
  void CloseHandle(HandleRef) override {}
  WindowRef FocusWindow() override { return 0x2000; }
  void PostCharacter(WindowRef, std::uint8_t, std::int32_t) override {}

  // --- Clock ---
  std::uint32_t Tick() override { return tick; }
  void Sleep(std::uint32_t) override {}

  // --- HotKeyRegistry: "NUBRIC1" to "NUBRIC4" get 0xC001 to 0xC004 ---
  std::uint16_t AddGlobalAtom(const char* name) override {
    std::size_t length = 0;
    while (name[length] != '\0') ++length;
    return static_cast<std::uint16_t>(0xC000 + (name[length - 1] - '0'));
  }
  void DeleteGlobalAtom(std::uint16_t) override {}
  bool RegisterHotKey(WindowRef, std::int32_t, std::uint32_t, std::uint32_t) override {
    return true;
  }
  void UnregisterHotKey(WindowRef, std::int32_t) override {}

  // --- MainForm ---
  WindowRef Handle() override { return 0x100; }
  void SetClientWidth(std::int32_t) override {}
  void SetClientHeight(std::int32_t) override {}
  void SetTop(std::int32_t) override {}
  void SetTrimTimerEnabled(bool) override {}
  void SetRetryTimerEnabled(bool) override {}

  // --- Banner; the sizes answer for the screen too, which only the toggle reads ---
  void SetLeft(std::int32_t) override {}
  std::int32_t Width() override { return 149; }
  std::int32_t Height() override { return 48; }
  void Show() override {}
  void Hide() override {}
  std::size_t Caption(char*, std::size_t) override { return 0; }
  void SetCaption(const char*) override {}
  void PaintNow() override {}
  void MakeTopmost() override {}

  // --- ErrorBox ---
  void ShowError(const char*) override {}
};

}  // namespace nubric::bench
