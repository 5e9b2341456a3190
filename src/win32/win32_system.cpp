#include "win32/win32_system.h"

#include <windows.h>

#include <cstring>

#include "win32/handles.h"
#include "win32/startup_record.h"

namespace nubric::win32 {

// The 32-bit tick that wraps after 49.7 days: the logic's tick arithmetic is modulo 2^32.
std::uint32_t Win32System::Tick() { return ::GetTickCount(); }

void Win32System::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

// The record starts as the program's own, so whatever the placement leaves alone (the desktop,
// the standard handles...) goes to the new process unchanged. CreateProcessA may write into its
// command line, so it gets a copy of its own. The new program's error mode is the system's
// default, not this program's. Both handles of the new process go back before the return.
std::uint32_t Win32System::StartProgram(const char* commandLine, const WindowPlacement& placement,
                                        std::uint32_t inputIdleWaitMs) {
  char writable[1024];
  const std::size_t length = std::strlen(commandLine);
  if (length >= sizeof writable) return 0;
  std::memcpy(writable, commandLine, length + 1);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoA(&startup);
  ApplyPlacement(startup, placement);
  PROCESS_INFORMATION started{};
  if (::CreateProcessA(nullptr, writable, nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE,
                       nullptr, nullptr, &startup, &started) == FALSE) {
    return 0;
  }
  const UniqueKernelHandle process(started.hProcess);
  const UniqueKernelHandle thread(started.hThread);
  ::WaitForInputIdle(process.Get(), inputIdleWaitMs);
  return started.dwProcessId;
}

// GetSystemDirectoryA gives the length without the NUL, or the size it needs when the buffer is
// too small.
std::size_t Win32System::SystemDirectory(char* buffer, std::size_t capacity) {
  const UINT length = ::GetSystemDirectoryA(buffer, static_cast<UINT>(capacity));
  if (length == 0 || length >= capacity) return 0;
  return buffer[length - 1] == '\\' ? length - 1 : length;
}

// A named mutex that lives as long as the process: its handle is never closed. A create that
// finds the mutex already there lost a race with another start.
bool Win32System::ClaimSingleInstance(const char* name) {
  if (const UniqueKernelHandle other(::OpenMutexA(MUTEX_ALL_ACCESS, FALSE, name)); other) {
    return false;
  }
  ::CreateMutexA(nullptr, FALSE, name);
  return ::GetLastError() != ERROR_ALREADY_EXISTS;
}

const char* Win32System::CommandLineText() { return ::GetCommandLineA(); }

void Win32System::ToUpperAnsi(char* text, std::size_t length) {
  if (length != 0) ::CharUpperBuffA(text, static_cast<DWORD>(length));
}

void* Win32System::AllocateFixed(std::size_t bytes) { return ::GlobalAlloc(GMEM_FIXED, bytes); }

void Win32System::Free(void* block) { ::GlobalFree(block); }

}  // namespace nubric::win32
