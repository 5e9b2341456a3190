// Letting a started program go: over the system's functions (System) and free of <windows.h>, so
// that the wait and the release of both handles can be checked on any host.
#pragma once

#include <cstdint>

namespace nubric::win32 {

// The new process gets the system's default error mode, not this program's.
inline constexpr std::uint32_t kCreateDefaultErrorMode = 0x04000000;

// System provides, in the Win32 functions' sense (a handle of 0 is none):
//   StartProcess(creationFlags) -> {process, thread, processId}, process 0 when nothing started;
//   WaitForInputIdle(process, ms); CloseHandle(handle).
// A program that did not start is not waited for; one that did is waited for until it is ready
// for input (at most inputIdleWaitMs), and both of its handles go back.
template <typename System>
std::uint32_t StartAndLetGo(System& system, std::uint32_t inputIdleWaitMs) {
  const auto started = system.StartProcess(kCreateDefaultErrorMode);
  if (!started.process) return 0;
  system.WaitForInputIdle(started.process, inputIdleWaitMs);
  system.CloseHandle(started.process);
  system.CloseHandle(started.thread);
  return started.processId;
}

}  // namespace nubric::win32
