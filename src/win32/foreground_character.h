// How a character of the double-byte set reaches the application in the foreground: no key event
// types it, so it is posted as WM_CHAR messages to that application's focus window. Written over
// the system's functions (System) and free of <windows.h>, so that the order of the calls, the
// access asked for and the handle's release can be checked on any host.
#pragma once

#include <cstdint>

namespace nubric::win32 {

// The pre-Vista value of PROCESS_ALL_ACCESS: systems before Vista refuse the wider newer one.
inline constexpr std::uint32_t kProcessAllAccess = 0x001F0FFF;
inline constexpr std::uint32_t kInputIdleTimeoutMs = 10000;
// Repeat count 1 and scan code 1 in the WM_CHAR key data.
inline constexpr std::int32_t kCharKeyData = 0x00010001;

// System provides, in the Win32 functions' sense (a window or handle of 0 is none):
//   ForegroundWindow(); ThreadOfWindow(window, std::uint32_t& processId); CurrentThread();
//   AttachInput(thread, toThread, bool attach) -> bool; OpenProcess(access, processId);
//   WaitForInputIdle(process, ms); CloseHandle(process); FocusWindow();
//   PostCharacter(window, std::uint8_t byte, std::int32_t keyData)  (WM_CHAR).
//
// Another thread's focus window is known only while this thread's input is attached to that
// thread. An attachment that is refused (no foreground window, or the foreground is this very
// thread) drops the character: nothing is waited for, posted or detached. The wait for the
// foreground process is the only one; a process that cannot be opened is not waited for, and the
// character is posted even without a focus window.
template <typename System>
void PostToForegroundFocus(System& system, std::uint8_t lead, std::uint8_t trail) {
  const auto foreground = system.ForegroundWindow();
  const std::uint32_t ownThread = system.CurrentThread();
  std::uint32_t foregroundProcess = 0;
  const std::uint32_t foregroundThread = system.ThreadOfWindow(foreground, foregroundProcess);
  if (!system.AttachInput(ownThread, foregroundThread, true)) return;
  if (const auto process = system.OpenProcess(kProcessAllAccess, foregroundProcess)) {
    system.WaitForInputIdle(process, kInputIdleTimeoutMs);
    system.CloseHandle(process);
  }
  const auto focus = system.FocusWindow();
  system.PostCharacter(focus, lead, kCharKeyData);
  system.PostCharacter(focus, trail, kCharKeyData);
  system.AttachInput(ownThread, foregroundThread, false);
}

}  // namespace nubric::win32
