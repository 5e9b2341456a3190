// A keyboard that sends nothing: it answers the layout's questions (the key of a character, the
// lead bytes) from another keyboard and drops every event, so that a key string can be tried on
// the layout in force before anything depends on it. A double-byte character is dropped at once:
// its input attachment is refused, so there is no wait for another program and nothing is posted.
#pragma once

#include "keystring/keyboard.h"

namespace nubric {

class DryRunKeyboard final : public Keyboard {
 public:
  explicit DryRunKeyboard(Keyboard& layout) : layout_(layout) {}

  void SendKeyEvent(std::uint8_t, std::uint8_t, std::uint32_t) override {}
  std::uint8_t ScanCodeOf(std::uint8_t) override { return 0; }
  std::int16_t KeyOfCharacter(char ch) override { return layout_.KeyOfCharacter(ch); }
  bool IsLeadByte(std::uint8_t byte) override { return layout_.IsLeadByte(byte); }
  WindowRef ForegroundWindow() override { return 0; }
  std::uint32_t ThreadOfWindow(WindowRef, std::uint32_t& processId) override {
    processId = 0;
    return 0;
  }
  std::uint32_t CurrentThread() override { return 0; }
  bool AttachInput(std::uint32_t, std::uint32_t, bool) override { return false; }
  HandleRef OpenProcess(std::uint32_t, std::uint32_t) override { return 0; }
  void WaitForInputIdle(HandleRef, std::uint32_t) override {}
  void CloseHandle(HandleRef) override {}
  WindowRef FocusWindow() override { return 0; }
  void PostCharacter(WindowRef, std::uint8_t, std::int32_t) override {}

 private:
  Keyboard& layout_;
};

}  // namespace nubric
