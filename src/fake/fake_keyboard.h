// A recording fake of the keyboard: key events, posted characters and the steps of the
// double-byte path go into its log. Queries (the layout, the foreground window...) answer from
// its settings and are not logged.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fake/call_log.h"
#include "fake/us_layout.h"
#include "keystring/keyboard.h"

namespace nubric {

class FakeKeyboard : public Keyboard, public CallLog {
 public:
  struct KeyEventRecord {
    std::uint8_t vk;
    std::uint8_t scan;
    std::uint32_t flags;
  };

  // --- the record ---
  std::vector<KeyEventRecord> keyEvents;
  std::set<HandleRef> openHandles;  // handles not yet closed
  // Key events only: "down N" / "up N" and the posted characters "post ...".
  std::string Keys() const { return Log({"down", "up", "post"}); }
  void ClearLog();

  // --- settings a test may change ---
  std::function<std::int16_t(char)> layout = UsLayoutVkKeyScan;
  std::function<bool(std::uint8_t)> leadByte = Cp932IsLeadByte;
  WindowRef foregroundWindow = 0x1000;
  std::uint32_t foregroundThread = 200;
  std::uint32_t foregroundProcess = 300;
  std::uint32_t currentThread = 100;
  WindowRef focusWindow = 0x2000;
  bool attachSucceeds = true;
  bool openProcessSucceeds = true;

  // --- Keyboard ---
  void SendKeyEvent(std::uint8_t vk, std::uint8_t scanCode, std::uint32_t flags) override;
  std::uint8_t ScanCodeOf(std::uint8_t vk) override { return UsLayoutScanCode(vk); }
  std::int16_t KeyOfCharacter(char ch) override { return layout(ch); }
  bool IsLeadByte(std::uint8_t byte) override { return leadByte(byte); }
  WindowRef ForegroundWindow() override { return foregroundWindow; }
  std::uint32_t ThreadOfWindow(WindowRef window, std::uint32_t& processId) override;
  std::uint32_t CurrentThread() override { return currentThread; }
  bool AttachInput(std::uint32_t thread, std::uint32_t toThread, bool attach) override;
  HandleRef OpenProcess(std::uint32_t access, std::uint32_t processId) override;
  void WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) override;
  void CloseHandle(HandleRef handle) override;
  WindowRef FocusWindow() override { return focusWindow; }
  void PostCharacter(WindowRef window, std::uint8_t byte, std::int32_t keyData) override;

 protected:
  HandleRef NewHandle();

 private:
  HandleRef nextHandle_ = 0x5000;
};

}  // namespace nubric
