#include "win32/win32_system.h"

#include <windows.h>

#include <cstring>

#include "win32/refs.h"

namespace nubric::win32 {

std::uint16_t Win32System::AddGlobalAtom(const char* name) { return ::GlobalAddAtomA(name); }

void Win32System::DeleteGlobalAtom(std::uint16_t atom) { ::GlobalDeleteAtom(atom); }

bool Win32System::RegisterHotKey(WindowRef window, std::int32_t id, std::uint32_t modifiers,
                                 std::uint32_t vk) {
  return ::RegisterHotKey(ToWindow(window), id, modifiers, vk) != FALSE;
}

void Win32System::UnregisterHotKey(WindowRef window, std::int32_t id) {
  ::UnregisterHotKey(ToWindow(window), id);
}

// The 32-bit tick that wraps after 49.7 days: the logic's tick arithmetic is modulo 2^32.
std::uint32_t Win32System::Tick() { return ::GetTickCount(); }

void Win32System::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

// The record starts as the program's own, so whatever the placement leaves alone (the desktop,
// the standard handles...) goes to the new process unchanged. CreateProcessA may write into its
// command line, so it gets a copy of its own.
bool Win32System::StartProcess(const char* commandLine, std::uint32_t creationFlags,
                               const WindowPlacement* placement, StartedProcess& started) {
  char writable[1024];
  const std::size_t length = std::strlen(commandLine);
  if (length >= sizeof writable) return false;
  std::memcpy(writable, commandLine, length + 1);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoA(&startup);
  if (placement != nullptr) ApplyPlacement(startup, *placement);
  PROCESS_INFORMATION process{};
  if (::CreateProcessA(nullptr, writable, nullptr, nullptr, FALSE, creationFlags, nullptr, nullptr,
                       &startup, &process) == FALSE) {
    return false;
  }
  started.process = FromHandle(process.hProcess);
  started.thread = FromHandle(process.hThread);
  started.processId = process.dwProcessId;
  return true;
}

void Win32System::WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) {
  ::WaitForInputIdle(ToHandle(process), milliseconds);
}

void Win32System::CloseHandle(HandleRef handle) { ::CloseHandle(ToHandle(handle)); }

// GetSystemDirectoryA gives the length without the NUL, or the size it needs when the buffer is
// too small.
std::size_t Win32System::SystemDirectory(char* buffer, std::size_t capacity) {
  const UINT length = ::GetSystemDirectoryA(buffer, static_cast<UINT>(capacity));
  if (length == 0 || length >= capacity) return 0;
  return buffer[length - 1] == '\\' ? length - 1 : length;
}

HandleRef Win32System::OpenExistingMutex(std::uint32_t access, const char* name) {
  return FromHandle(::OpenMutexA(access, FALSE, name));
}

MutexCreation Win32System::CreateInstanceMutex(const char* name) {
  ::CreateMutexA(nullptr, FALSE, name);
  return ::GetLastError() == ERROR_ALREADY_EXISTS ? MutexCreation::FoundExisting
                                                  : MutexCreation::Created;
}

const char* Win32System::CommandLineText() { return ::GetCommandLineA(); }

void Win32System::ToUpperAnsi(char* text, std::size_t length) {
  if (length != 0) ::CharUpperBuffA(text, static_cast<DWORD>(length));
}

void* Win32System::AllocateFixed(std::size_t bytes) { return ::GlobalAlloc(GMEM_FIXED, bytes); }

void Win32System::Free(void* block) { ::GlobalFree(block); }

}  // namespace nubric::win32
