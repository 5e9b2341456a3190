// The system half of the backend: one wrapper for each system function the logic calls.
#include "win32/win32_seam.h"

#include <vector>

#include "shell/command_line.h"

namespace nubric::win32 {
namespace {

// Windows and handles cross the seam as plain integers, so these four casts keep the value
// unchanged both ways, and null becomes 0. They take no ownership: whoever held the handle before
// still has to close it.
HWND ToWindow(WindowRef window) { return reinterpret_cast<HWND>(window); }
WindowRef FromWindow(HWND window) { return reinterpret_cast<WindowRef>(window); }
HANDLE ToHandle(HandleRef handle) { return reinterpret_cast<HANDLE>(handle); }
HandleRef FromHandle(HANDLE handle) { return reinterpret_cast<HandleRef>(handle); }

template <typename P>
std::uintptr_t FromPointer(P* pointer) {
  return reinterpret_cast<std::uintptr_t>(pointer);
}
template <typename P>
P* ToPointer(std::uintptr_t value) {
  return reinterpret_cast<P*>(value);
}

// Copies field by field, with the pointers restored from integers. The texts and the lpReserved2
// block are not copied, so they must stay alive until the call that uses the result has returned.
STARTUPINFOA ToStartupInfo(const StartupRecord& record) {
  STARTUPINFOA info{};
  // The size comes from the record, not from sizeof here, so a record built by hand must carry a
  // valid cb; one from GetStartupInfoA already does.
  info.cb = record.cb;
  info.lpReserved = ToPointer<char>(record.lpReserved);
  info.lpDesktop = ToPointer<char>(record.lpDesktop);
  info.lpTitle = ToPointer<char>(record.lpTitle);
  info.dwX = record.dwX;
  info.dwY = record.dwY;
  info.dwXSize = record.dwXSize;
  info.dwYSize = record.dwYSize;
  info.dwXCountChars = record.dwXCountChars;
  info.dwYCountChars = record.dwYCountChars;
  info.dwFillAttribute = record.dwFillAttribute;
  info.dwFlags = record.dwFlags;
  info.wShowWindow = record.wShowWindow;
  info.cbReserved2 = record.cbReserved2;
  info.lpReserved2 = ToPointer<BYTE>(record.lpReserved2);
  info.hStdInput = ToHandle(record.hStdInput);
  info.hStdOutput = ToHandle(record.hStdOutput);
  info.hStdError = ToHandle(record.hStdError);
  return info;
}

// The reverse of ToStartupInfo: pointers become integers that still refer to the memory the system
// gave, so the record owns none of it.
StartupRecord FromStartupInfo(const STARTUPINFOA& info) {
  StartupRecord record;
  record.cb = info.cb;
  record.lpReserved = FromPointer(info.lpReserved);
  record.lpDesktop = FromPointer(info.lpDesktop);
  record.lpTitle = FromPointer(info.lpTitle);
  record.dwX = info.dwX;
  record.dwY = info.dwY;
  record.dwXSize = info.dwXSize;
  record.dwYSize = info.dwYSize;
  record.dwXCountChars = info.dwXCountChars;
  record.dwYCountChars = info.dwYCountChars;
  record.dwFillAttribute = info.dwFillAttribute;
  record.dwFlags = info.dwFlags;
  record.wShowWindow = info.wShowWindow;
  record.cbReserved2 = info.cbReserved2;
  record.lpReserved2 = FromPointer(info.lpReserved2);
  record.hStdInput = FromHandle(info.hStdInput);
  record.hStdOutput = FromHandle(info.hStdOutput);
  record.hStdError = FromHandle(info.hStdError);
  return record;
}

// GetModuleFileNameA truncates to the buffer and then returns the buffer's size.
std::string ModuleFileName() {
  std::string name(MAX_PATH, '\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameA(nullptr, name.data(), static_cast<DWORD>(name.size()));
    // Only a length below the size proves that the path is whole. With 260 characters of room, a
    // path of 259 fits with its terminator, while a return of 260 means truncation and the next
    // try has 520. A failure returns 0 and so ends the loop with an empty name.
    if (length < name.size()) {
      name.resize(length);
      return name;
    }
    name.resize(name.size() * 2);
  }
}

}  // namespace

Win32Seam::Win32Seam(HINSTANCE instance, int showCommand) : application_(instance, showCommand) {}

void Win32Seam::KeybdEvent(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) {
  ::keybd_event(vk, scan, flags, 0);
}

std::uint8_t Win32Seam::MapVirtualKeyToScan(std::uint8_t vk) {
  return static_cast<std::uint8_t>(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
}

std::int16_t Win32Seam::VkKeyScanA(char ch) { return ::VkKeyScanA(ch); }

bool Win32Seam::IsDBCSLeadByte(std::uint8_t byte) { return ::IsDBCSLeadByte(byte) != FALSE; }

WindowRef Win32Seam::GetForegroundWindow() { return FromWindow(::GetForegroundWindow()); }

std::uint32_t Win32Seam::GetWindowThreadProcessId(WindowRef window, std::uint32_t* processId) {
  DWORD process = 0;
  const DWORD thread = ::GetWindowThreadProcessId(ToWindow(window), &process);
  // The process id is optional: a caller that needs just the thread passes null. For a window that
  // no longer exists both come out as 0.
  if (processId != nullptr) *processId = process;
  return thread;
}

std::uint32_t Win32Seam::GetCurrentThreadId() { return ::GetCurrentThreadId(); }

bool Win32Seam::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) {
  return ::AttachThreadInput(from, to, attach ? TRUE : FALSE) != FALSE;
}

HandleRef Win32Seam::OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) {
  // The caller owns the handle and gives it back through CloseHandle; 0 means that the process
  // could not be opened.
  return FromHandle(::OpenProcess(access, inherit ? TRUE : FALSE, processId));
}

void Win32Seam::WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) {
  ::WaitForInputIdle(ToHandle(process), milliseconds);
}

void Win32Seam::CloseHandle(HandleRef handle) { ::CloseHandle(ToHandle(handle)); }

// GetFocus sees just the calling thread's input queue, so another thread's focus window shows up
// here only while AttachThreadInput joins the two.
WindowRef Win32Seam::GetFocus() { return FromWindow(::GetFocus()); }

void Win32Seam::PostMessageA(WindowRef window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  ::PostMessageA(ToWindow(window), message, static_cast<WPARAM>(wParam),
                 static_cast<LPARAM>(lParam));
}

// Global atoms are counted by the system: each successful add needs its own GlobalDeleteAtom, and
// 0 means that the add failed.
std::uint16_t Win32Seam::GlobalAddAtomA(const char* name) { return ::GlobalAddAtomA(name); }

void Win32Seam::GlobalDeleteAtom(std::uint16_t atom) { ::GlobalDeleteAtom(atom); }

bool Win32Seam::RegisterHotKey(WindowRef window, std::int32_t id, std::uint32_t modifiers,
                               std::uint32_t vk) {
  // False when the system refuses, for instance because another program already holds the same
  // combination.
  return ::RegisterHotKey(ToWindow(window), id, modifiers, vk) != FALSE;
}

void Win32Seam::UnregisterHotKey(WindowRef window, std::int32_t id) {
  ::UnregisterHotKey(ToWindow(window), id);
}

// The 32-bit tick that wraps after 49.7 days: the logic's tick arithmetic is modulo 2^32.
std::uint32_t Win32Seam::GetTickCount() { return ::GetTickCount(); }

void Win32Seam::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

StartupRecord Win32Seam::GetStartupInfoA() {
  STARTUPINFOA info{};
  info.cb = sizeof info;
  ::GetStartupInfoA(&info);
  return FromStartupInfo(info);
}

// CreateProcessA may write into its command line, so it gets a copy of its own.
bool Win32Seam::CreateProcessA(const char* applicationName, const char* commandLine,
                               bool inheritHandles, std::uint32_t creationFlags,
                               const StartupRecord& startup, ProcessInformation* info) {
  // Stays empty just for a null command line. An empty text still yields one element, its
  // terminator, so the two cases remain distinct in the call below.
  std::vector<char> writableCommandLine;
  if (commandLine != nullptr) {
    writableCommandLine.assign(commandLine,
                               commandLine + std::char_traits<char>::length(commandLine) + 1);
  }
  STARTUPINFOA startupInfo = ToStartupInfo(startup);
  PROCESS_INFORMATION process{};
  const BOOL created = ::CreateProcessA(
      applicationName, writableCommandLine.empty() ? nullptr : writableCommandLine.data(), nullptr,
      nullptr, inheritHandles ? TRUE : FALSE, creationFlags, nullptr, nullptr, &startupInfo,
      &process);
  // On failure info is left untouched, so its handles may be used only after a true result.
  if (created == FALSE) return false;
  // Both the process and the thread handle pass to the caller, who must close each of them.
  info->hProcess = FromHandle(process.hProcess);
  info->hThread = FromHandle(process.hThread);
  info->dwProcessId = process.dwProcessId;
  info->dwThreadId = process.dwThreadId;
  return true;
}

std::string Win32Seam::GetSystemDirectoryA() {
  std::string directory(MAX_PATH, '\0');
  UINT length = ::GetSystemDirectoryA(directory.data(), static_cast<UINT>(directory.size()));
  // When the buffer is too small the return value is the size needed, terminator included: a path
  // of 300 characters answers 301, and the second call then returns 300.
  if (length >= directory.size()) {
    directory.resize(length);
    length = ::GetSystemDirectoryA(directory.data(), static_cast<UINT>(directory.size()));
  }
  // A failed call (0), or a path that still does not fit, ends as an empty text instead of a
  // buffer full of zeros.
  directory.resize(length < directory.size() ? length : 0);
  // Lets callers add a backslash and a file name without doubling the separator.
  if (!directory.empty() && directory.back() == '\\') directory.pop_back();
  return directory;
}

HandleRef Win32Seam::OpenMutexA(std::uint32_t access, bool inherit, const char* name) {
  return FromHandle(::OpenMutexA(access, inherit ? TRUE : FALSE, name));
}

MutexResult Win32Seam::CreateMutexA(const char* name) {
  const HANDLE mutex = ::CreateMutexA(nullptr, FALSE, name);
  // Must come straight after CreateMutexA, before another system call can replace the last error.
  // An existing mutex still yields a valid handle, so only this code tells the two cases apart.
  const bool existed = ::GetLastError() == ERROR_ALREADY_EXISTS;
  return {FromHandle(mutex), existed};
}

std::string Win32Seam::ParamStr(int position) {
  // Position 0 is answered by the system's own path of the program, not by the command line, whose
  // first word is whatever the starting process wrote there.
  if (position == 0) return ModuleFileName();
  return ParamStrOf(::GetCommandLineA(), position);
}

void Win32Seam::CharUpperBuffA(std::string& text) {
  // Converts in place by length, not up to a terminator, so the text keeps its size.
  if (!text.empty()) ::CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
}

void* Win32Seam::GlobalAlloc(std::uint32_t flags, std::size_t bytes) {
  // With GMEM_MOVEABLE in flags the result is a handle to be locked, not an address to write
  // through; it is null when memory runs out.
  return ::GlobalAlloc(flags, bytes);
}

void Win32Seam::GlobalFree(void* block) { ::GlobalFree(block); }

}  // namespace nubric::win32
