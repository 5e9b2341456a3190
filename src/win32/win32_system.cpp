#include "win32/win32_system.h"

#include <windows.h>

#include <cstring>

#include "win32/instance_claim.h"
#include "win32/program_start.h"
#include "win32/startup_record.h"

namespace nubric::win32 {

// The 32-bit tick that wraps after 49.7 days: the logic's tick arithmetic is modulo 2^32.
std::uint32_t Win32System::Tick() { return ::GetTickCount(); }

void Win32System::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

namespace {

// The record starts as the program's own, so whatever the placement leaves alone (the desktop,
// the standard handles...) goes to the new process unchanged. CreateProcessA may write into its
// command line, so it gets a copy of its own.
struct ProgramStartSystem {
  struct Started {
    HANDLE process = nullptr;
    HANDLE thread = nullptr;
    std::uint32_t processId = 0;
  };

  Started StartProcess(std::uint32_t creationFlags) {
    char writable[1024];
    const std::size_t length = std::strlen(commandLine);
    if (length >= sizeof writable) return {};
    std::memcpy(writable, commandLine, length + 1);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoA(&startup);
    ApplyPlacement(startup, placement);
    PROCESS_INFORMATION started{};
    if (::CreateProcessA(nullptr, writable, nullptr, nullptr, FALSE, creationFlags, nullptr,
                         nullptr, &startup, &started) == FALSE) {
      return {};
    }
    return {started.hProcess, started.hThread, started.dwProcessId};
  }
  void WaitForInputIdle(HANDLE process, std::uint32_t milliseconds) {
    ::WaitForInputIdle(process, milliseconds);
  }
  void CloseHandle(HANDLE handle) { ::CloseHandle(handle); }

  const char* commandLine;
  const WindowPlacement& placement;
};

struct InstanceSystem {
  HANDLE OpenExistingMutex(std::uint32_t access, const char* name) {
    return ::OpenMutexA(access, FALSE, name);
  }
  void CloseHandle(HANDLE handle) { ::CloseHandle(handle); }
  bool CreateNamedMutex(const char* name) {
    ::CreateMutexA(nullptr, FALSE, name);
    return ::GetLastError() != ERROR_ALREADY_EXISTS;
  }
};

}  // namespace

std::uint32_t Win32System::StartProgram(const char* commandLine, const WindowPlacement& placement,
                                        std::uint32_t inputIdleWaitMs) {
  ProgramStartSystem system{commandLine, placement};
  return StartAndLetGo(system, inputIdleWaitMs);
}

// GetSystemDirectoryA gives the length without the NUL, or the size it needs when the buffer is
// too small.
std::size_t Win32System::SystemDirectory(char* buffer, std::size_t capacity) {
  const UINT length = ::GetSystemDirectoryA(buffer, static_cast<UINT>(capacity));
  if (length == 0 || length >= capacity) return 0;
  return buffer[length - 1] == '\\' ? length - 1 : length;
}

bool Win32System::ClaimSingleInstance(const char* name) {
  InstanceSystem system;
  return ClaimNamedMutex(system, name);
}

const char* Win32System::CommandLineText() { return ::GetCommandLineA(); }

void Win32System::ToUpperAnsi(char* text, std::size_t length) {
  if (length != 0) ::CharUpperBuffA(text, static_cast<DWORD>(length));
}

void* Win32System::AllocateFixed(std::size_t bytes) { return ::GlobalAlloc(GMEM_FIXED, bytes); }

void Win32System::Free(void* block) { ::GlobalFree(block); }

}  // namespace nubric::win32
