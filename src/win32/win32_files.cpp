#include "win32/win32_files.h"

#include <windows.h>

#include <memory>

#include "win32/unique_handle.h"

namespace nubric::win32 {
namespace {

// Long enough for the long paths that %APPDATA% or the program's folder may have.
constexpr DWORD kPathCapacity = 32768;

struct CloseHandleFn {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
// INVALID_HANDLE_VALUE is CreateFileW's "none"; the wrapper's "none" is nullptr.
using UniqueFile = UniqueAny<HANDLE, CloseHandleFn>;

std::string ToUtf8(const wchar_t* text, int length) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

// A path that does not convert reads as missing: no file has it.
std::unique_ptr<wchar_t[]> ToWide(const std::string& utf8) {
  const int size =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.c_str(), -1, nullptr, 0);
  if (size <= 0) return nullptr;
  auto wide = std::make_unique<wchar_t[]>(static_cast<std::size_t>(size));
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.c_str(), -1, wide.get(), size);
  return wide;
}

// CreateFileW refuses a folder with ERROR_ACCESS_DENIED, like a file this user may not read.
FileStatus OpenFailure(const wchar_t* path) {
  switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FileStatus::Missing;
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

}  // namespace

std::string Win32Files::UserDataFolder() {
  auto folder = std::make_unique<wchar_t[]>(kPathCapacity);
  const DWORD length = ::GetEnvironmentVariableW(L"APPDATA", folder.get(), kPathCapacity);
  if (length == 0 || length >= kPathCapacity) return {};
  int end = static_cast<int>(length);
  while (end > 0 && folder[end - 1] == L'\\') --end;
  return ToUtf8(folder.get(), end);
}

// GetModuleFileNameW fills the whole buffer, truncated, when the path is longer.
std::string Win32Files::ProgramFolder() {
  auto file = std::make_unique<wchar_t[]>(kPathCapacity);
  const DWORD length = ::GetModuleFileNameW(nullptr, file.get(), kPathCapacity);
  if (length == 0 || length >= kPathCapacity) return {};
  int end = static_cast<int>(length);
  while (end > 0 && file[end - 1] != L'\\') --end;
  if (end == 0) return {};
  return ToUtf8(file.get(), end - 1);
}

FileStatus Win32Files::ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  const std::unique_ptr<wchar_t[]> widePath = ToWide(path);
  if (!widePath) return FileStatus::Missing;
  const HANDLE opened = ::CreateFileW(widePath.get(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return OpenFailure(widePath.get());
  const UniqueFile file(opened);
  LARGE_INTEGER size{};
  if (::GetFileSizeEx(file.Get(), &size) == FALSE) return FileStatus::Unreadable;
  if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) return FileStatus::TooLarge;
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  DWORD read = 0;
  if (!bytes.empty() && ::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()),
                                   &read, nullptr) == FALSE) {
    return FileStatus::Unreadable;
  }
  bytes.resize(read);
  return FileStatus::Read;
}

}  // namespace nubric::win32
