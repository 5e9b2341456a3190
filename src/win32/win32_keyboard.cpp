/*
 * Turns key events and characters into Windows input calls. Scan codes and lead-byte answers are
 * kept in tables inside the object, and the scan codes are dropped when the calling thread's
 * layout changes. Key events go straight to keybd_event, while a double-byte character goes
 * through PostToForegroundFocus, which is handed a ForegroundSystem for its system calls.
 */
#include "win32/win32_keyboard.h"

#include <windows.h>

#include "win32/foreground_character.h"

namespace nubric::win32 {
namespace {

struct ForegroundSystem {
  HWND ForegroundWindow() { return ::GetForegroundWindow(); }
  std::uint32_t ThreadOfWindow(HWND window, std::uint32_t& processId) {
    // DWORD is unsigned long, a different type from std::uint32_t, so the id is received in a
    // local and then copied.
    DWORD process = 0;
    const DWORD thread = ::GetWindowThreadProcessId(window, &process);
    processId = process;
    return thread;
  }
  std::uint32_t CurrentThread() { return ::GetCurrentThreadId(); }
  bool AttachInput(std::uint32_t thread, std::uint32_t toThread, bool attach) {
    return ::AttachThreadInput(thread, toThread, attach ? TRUE : FALSE) != FALSE;
  }
  HANDLE OpenProcess(std::uint32_t access, std::uint32_t processId) {
    return ::OpenProcess(access, FALSE, processId);
  }
  void WaitForInputIdle(HANDLE process, std::uint32_t milliseconds) {
    ::WaitForInputIdle(process, milliseconds);
  }
  void CloseHandle(HANDLE handle) { ::CloseHandle(handle); }
  HWND FocusWindow() { return ::GetFocus(); }
  void PostCharacter(HWND window, std::uint8_t byte, std::int32_t keyData) {
    ::PostMessageA(window, WM_CHAR, byte, keyData);
  }
};

}  // namespace

std::uint8_t Win32Keyboard::ScanCodeOf(std::uint8_t vk) {
  const HKL layout = ::GetKeyboardLayout(0);
  // One switch of layout drops the whole table: a code kept from the old layout could name another
  // key in the new one.
  if (layout != scanCodeLayout_) {
    scanCodeLayout_ = layout;
    for (std::uint8_t& code : scanCodes_) code = 0;
  }
  if (scanCodes_[vk] == 0) {
    scanCodes_[vk] = static_cast<std::uint8_t>(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  }
  return scanCodes_[vk];
}

// VkKeyScanA: the virtual key in the low byte, the shift state in the high byte; -1 for none.
std::optional<CharacterKey> Win32Keyboard::KeyOfCharacter(char ch) {
  const SHORT key = ::VkKeyScanA(ch);
  // -1 has its sign bit set, so this test catches it; on a US layout 'A' gives 0x0141, key 0x41
  // with shift state 1.
  if (key < 0) return std::nullopt;
  return CharacterKey{LOBYTE(key), HIBYTE(key)};
}

bool Win32Keyboard::IsLeadByte(std::uint8_t byte) {
  if (leadBytes_[byte] == 0) leadBytes_[byte] = ::IsDBCSLeadByte(byte) != FALSE ? 2 : 1;
  return leadBytes_[byte] == 2;
}

void Win32Keyboard::SendKeyEvent(const KeyEvent& event) {
  DWORD flags = 0;
  if (event.extended) flags |= KEYEVENTF_EXTENDEDKEY;
  if (event.release) flags |= KEYEVENTF_KEYUP;
  ::keybd_event(event.vk, event.scanCode, flags, 0);
}

void Win32Keyboard::TypeDoubleByteCharacter(std::uint8_t lead, std::uint8_t trail) {
  ForegroundSystem system;
  PostToForegroundFocus(system, lead, trail);
}

}  // namespace nubric::win32
