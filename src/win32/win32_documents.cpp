#include "win32/win32_documents.h"

#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#include "win32/handles.h"
#include "win32/text.h"

namespace nubric::win32 {
namespace {

// A path of any length; empty when it does not convert or memory runs out.
GrowableBuffer<wchar_t> WidePath(const char* utf8) {
  GrowableBuffer<wchar_t> wide;
  if (!AppendWide(utf8, wide)) wide.Clear();
  return wide;
}

}  // namespace

bool Win32Documents::MakeFolder(const char* path) {
  const GrowableBuffer<wchar_t> wide = WidePath(path);
  if (wide.Empty()) return false;
  return ::CreateDirectoryW(wide.CStr(), nullptr) != FALSE ||
         ::GetLastError() == ERROR_ALREADY_EXISTS;
}

// CREATE_NEW: a file that appeared meanwhile is kept as it is. A file left short by a failed
// write is not taken away: the key map's own check reports what it holds.
bool Win32Documents::WriteNewFile(const char* path, const char* bytes, std::size_t size) {
  const GrowableBuffer<wchar_t> wide = WidePath(path);
  if (wide.Empty()) return false;
  const HANDLE opened = ::CreateFileW(wide.CStr(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return false;
  const UniqueKernelObject file(opened);
  DWORD written = 0;
  return ::WriteFile(file.Get(), bytes, static_cast<DWORD>(size), &written, nullptr) != FALSE &&
         written == size;
}

// ShellExecuteW tells success by a value above 32.
bool Win32Documents::Edit(const char* path) {
  const GrowableBuffer<wchar_t> wide = WidePath(path);
  if (wide.Empty()) return false;
  const auto result = reinterpret_cast<INT_PTR>(
      ::ShellExecuteW(nullptr, L"open", wide.CStr(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

}  // namespace nubric::win32
