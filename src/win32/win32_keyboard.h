// The keyboard of the key-string sender on Windows: keybd_event, the layout of the calling
// thread, and the input attachment that reaches another thread's focus window.
#pragma once

#include "keystring/keyboard.h"

namespace nubric::win32 {

class Win32Keyboard final : public Keyboard {
 public:
  void SendKeyEvent(std::uint8_t vk, std::uint8_t scanCode, std::uint32_t flags) override;
  std::uint8_t ScanCodeOf(std::uint8_t vk) override;
  std::int16_t KeyOfCharacter(char ch) override;
  bool IsLeadByte(std::uint8_t byte) override;
  WindowRef ForegroundWindow() override;
  std::uint32_t ThreadOfWindow(WindowRef window, std::uint32_t& processId) override;
  std::uint32_t CurrentThread() override;
  bool AttachInput(std::uint32_t thread, std::uint32_t toThread, bool attach) override;
  HandleRef OpenProcess(std::uint32_t access, std::uint32_t processId) override;
  void WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) override;
  void CloseHandle(HandleRef handle) override;
  WindowRef FocusWindow() override;
  void PostCharacter(WindowRef window, std::uint8_t byte, std::int32_t keyData) override;
};

}  // namespace nubric::win32
