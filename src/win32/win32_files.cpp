#include "win32/win32_files.h"

#include <windows.h>

#include "keymap/key_map_reload.h"
#include "win32/handles.h"

namespace nubric::win32 {
namespace {

// Long enough for the long paths that %APPDATA% or the program's folder may have.
constexpr DWORD kPathCapacity = 32768;
// A program in a folder of a longer path is taken for none of the key map's.
constexpr DWORD kProgramPathCapacity = 1024;

// A text that does not convert, or does not fit in memory, reads as "".
Text ToUtf8(const wchar_t* text, int length) {
  Text out;
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0 || !out.Resize(static_cast<std::size_t>(size))) return {};
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.Data(), size, nullptr, nullptr);
  return out;
}

// A path that does not convert, or is too long, reads as missing: no file has it.
bool ToWide(const char* utf8, wchar_t (&wide)[kPathCapacity]) {
  return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide, kPathCapacity) > 0;
}

// CreateFileW refuses a folder with ERROR_ACCESS_DENIED, like a file this user may not read.
FileStatus OpenFailure(const wchar_t* path) {
  switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FileStatus::Missing;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return FileStatus::InUse;
    case ERROR_ACCESS_DENIED: {
      const DWORD attributes = ::GetFileAttributesW(path);
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileStatus::IsFolder;
      }
      return FileStatus::AccessDenied;
    }
    default: return FileStatus::Unreadable;
  }
}

// Opened first without sharing it for writing: that fails with a sharing violation while another
// program has it open for writing, which may be before its last write. Opened again sharing
// everything, the file is read all the same, for the reload to tell when that program is done.
// A program that opens it for writing in the moment of the first open is refused, as by a virus
// scanner's look at a file just saved: the open lasts no longer than the read of at most 64 KiB.
HANDLE OpenToRead(const wchar_t* path, bool& beingWritten) {
  const HANDLE alone = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  beingWritten = alone == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_SHARING_VIOLATION;
  if (!beingWritten) return alone;
  return ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

Text Win32Files::UserDataFolder() {
  wchar_t folder[kPathCapacity];
  const DWORD length = ::GetEnvironmentVariableW(L"APPDATA", folder, kPathCapacity);
  if (length == 0 || length >= kPathCapacity) return {};
  int end = static_cast<int>(length);
  while (end > 0 && folder[end - 1] == L'\\') --end;
  return ToUtf8(folder, end);
}

// GetModuleFileNameW fills the whole buffer, truncated, when the path is longer.
Text Win32Files::ProgramFolder() {
  wchar_t file[kPathCapacity];
  const DWORD length = ::GetModuleFileNameW(nullptr, file, kPathCapacity);
  if (length == 0 || length >= kPathCapacity) return {};
  int end = static_cast<int>(length);
  while (end > 0 && file[end - 1] != L'\\') --end;
  if (end == 0) return {};
  return ToUtf8(file, end - 1);
}

// One byte more than maxBytes is asked for: a file that gives it is too large.
FileStatus Win32Files::ReadFile(const char* path, std::size_t maxBytes, Text& bytes) {
  wchar_t widePath[kPathCapacity];
  if (!ToWide(path, widePath)) return FileStatus::Missing;
  bool beingWritten = false;
  const HANDLE opened = OpenToRead(widePath, beingWritten);
  if (opened == INVALID_HANDLE_VALUE) return OpenFailure(widePath);
  const UniqueKernelObject file(opened);
  if (!bytes.Resize(maxBytes + 1)) return FileStatus::Unreadable;
  DWORD read = 0;
  const BOOL done =
      ::ReadFile(file.Get(), bytes.Data(), static_cast<DWORD>(bytes.Size()), &read, nullptr);
  bytes.Resize(read);
  if (done == FALSE) return FileStatus::Unreadable;
  if (read > maxBytes) return FileStatus::TooLarge;
  return beingWritten ? FileStatus::BeingWritten : FileStatus::Read;
}

// The time of last access is left out: reading the file changes it.
std::uint32_t Win32Files::FileStamp(const char* path) {
  wchar_t widePath[kPathCapacity];
  WIN32_FILE_ATTRIBUTE_DATA facts;
  if (!ToWide(path, widePath) ||
      ::GetFileAttributesExW(widePath, GetFileExInfoStandard, &facts) == FALSE) {
    return 0;
  }
  facts.ftLastAccessTime = {};
  return keymap::FileDigest(FileStatus::Read, "",
                            {reinterpret_cast<const char*>(&facts), sizeof facts});
}

std::uintptr_t Win32ForegroundWindows::WindowInFront() {
  return reinterpret_cast<std::uintptr_t>(::GetForegroundWindow());
}

// A window that is gone has no process (0); a process of another user or one run as
// administrator may refuse to be opened.
ProgramName Win32ForegroundWindows::ProgramFileName(std::uintptr_t window) {
  DWORD processId = 0;
  ::GetWindowThreadProcessId(reinterpret_cast<HWND>(window), &processId);
  if (processId == 0) return {};
  const UniqueKernelObject process(
      ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process) return {};
  wchar_t path[kProgramPathCapacity];
  DWORD length = kProgramPathCapacity;
  if (::QueryFullProcessImageNameW(process.Get(), 0, path, &length) == FALSE) return {};
  DWORD start = length;
  while (start > 0 && path[start - 1] != L'\\') --start;
  char name[ProgramName::kCapacity];
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, path + start, static_cast<int>(length - start),
                                         name, sizeof name, nullptr, nullptr);
  if (size <= 0) return {};
  return ProgramName(std::string_view(name, static_cast<std::size_t>(size)));
}

}  // namespace nubric::win32
