// What the key-string sender needs of the system: key events, the keyboard layout, and, for a
// character of the double-byte set, the focus window of the foreground application.
#pragma once

#include <cstdint>

#include "platform/refs.h"

namespace nubric {

// Flags of a key event (keybd_event).
inline constexpr std::uint32_t kKeyEventExtendedKey = 0x0001;
inline constexpr std::uint32_t kKeyEventKeyUp = 0x0002;

class Keyboard {
 public:
  // One key event into the system's input stream, delivered to the focus window of the
  // foreground thread.
  virtual void SendKeyEvent(std::uint8_t vk, std::uint8_t scanCode, std::uint32_t flags) = 0;
  // The hardware scan code of a virtual key under the current layout; 0 when it has none.
  virtual std::uint8_t ScanCodeOf(std::uint8_t vk) = 0;
  // The key of a character under the current layout (VkKeyScanA): the virtual key in the low
  // byte, the shift state in the high byte; -1 when the layout has no key for it.
  virtual std::int16_t KeyOfCharacter(char ch) = 0;
  // Whether a byte begins a double-byte character of the system's ANSI code page.
  virtual bool IsLeadByte(std::uint8_t byte) = 0;

  // --- posting a double-byte character to another thread's focus window ---
  virtual WindowRef ForegroundWindow() = 0;
  // The thread that owns a window; processId gets its process (both 0 for no window).
  virtual std::uint32_t ThreadOfWindow(WindowRef window, std::uint32_t& processId) = 0;
  virtual std::uint32_t CurrentThread() = 0;
  // Shares (or stops sharing) one thread's input state with another; false when refused.
  virtual bool AttachInput(std::uint32_t thread, std::uint32_t toThread, bool attach) = 0;
  // A handle of the process, not inheritable; 0 when it cannot be opened.
  virtual HandleRef OpenProcess(std::uint32_t access, std::uint32_t processId) = 0;
  // Waits until the process waits for input with none pending, at most the given time.
  virtual void WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) = 0;
  virtual void CloseHandle(HandleRef handle) = 0;
  // The window with the keyboard focus in the calling thread's input state.
  virtual WindowRef FocusWindow() = 0;
  // Queues one WM_CHAR for the window; does not wait for it to be handled.
  virtual void PostCharacter(WindowRef window, std::uint8_t byte, std::int32_t keyData) = 0;

 protected:
  ~Keyboard() = default;
};

}  // namespace nubric
