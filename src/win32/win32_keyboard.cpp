#include "win32/win32_keyboard.h"

#include <windows.h>

#include "win32/refs.h"

namespace nubric::win32 {

void Win32Keyboard::SendKeyEvent(std::uint8_t vk, std::uint8_t scanCode, std::uint32_t flags) {
  ::keybd_event(vk, scanCode, flags, 0);
}

std::uint8_t Win32Keyboard::ScanCodeOf(std::uint8_t vk) {
  return static_cast<std::uint8_t>(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
}

std::int16_t Win32Keyboard::KeyOfCharacter(char ch) { return ::VkKeyScanA(ch); }

bool Win32Keyboard::IsLeadByte(std::uint8_t byte) { return ::IsDBCSLeadByte(byte) != FALSE; }

WindowRef Win32Keyboard::ForegroundWindow() { return FromWindow(::GetForegroundWindow()); }

std::uint32_t Win32Keyboard::ThreadOfWindow(WindowRef window, std::uint32_t& processId) {
  DWORD process = 0;
  const DWORD thread = ::GetWindowThreadProcessId(ToWindow(window), &process);
  processId = process;
  return thread;
}

std::uint32_t Win32Keyboard::CurrentThread() { return ::GetCurrentThreadId(); }

bool Win32Keyboard::AttachInput(std::uint32_t thread, std::uint32_t toThread, bool attach) {
  return ::AttachThreadInput(thread, toThread, attach ? TRUE : FALSE) != FALSE;
}

HandleRef Win32Keyboard::OpenProcess(std::uint32_t access, std::uint32_t processId) {
  return FromHandle(::OpenProcess(access, FALSE, processId));
}

void Win32Keyboard::WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) {
  ::WaitForInputIdle(ToHandle(process), milliseconds);
}

void Win32Keyboard::CloseHandle(HandleRef handle) { ::CloseHandle(ToHandle(handle)); }

WindowRef Win32Keyboard::FocusWindow() { return FromWindow(::GetFocus()); }

void Win32Keyboard::PostCharacter(WindowRef window, std::uint8_t byte, std::int32_t keyData) {
  ::PostMessageA(ToWindow(window), WM_CHAR, byte, keyData);
}

}  // namespace nubric::win32
