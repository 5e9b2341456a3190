#include <io.h>
#include <windows.h>

#include <string>

#include "tools/dump_platform.h"
#include "win32/win32_ansi_code_page.h"
#include "win32/win32_keyboard.h"
#include "win32/win32_ui_language.h"

namespace nubric::dump {

KeyboardLayout& Layout() {
  static win32::Win32Keyboard systemLayout;
  return systemLayout;
}

const keymap::AnsiCodePage& CodePage() {
  static const win32::Win32AnsiCodePage acp;
  return acp;
}

const UiLanguage& UserInterfaceLanguage() {
  static const win32::Win32UiLanguage language;
  return language;
}

// The command line gives the path in the ANSI code page (932 on a Japanese system).
std::string Utf8Path(const char* path) {
  const int units = ::MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
  if (units <= 0) return path;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), units);
  const int bytes =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return path;
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, utf8.data(), bytes, nullptr, nullptr);
  utf8.pop_back();  // the NUL the conversion counts
  return utf8;
}

// A console shows UTF-16 whatever its code page (932 on a Japanese system, where UTF-8 bytes
// would come out garbled); a file or a pipe gets the UTF-8 as it is.
void Write(std::FILE* stream, std::string_view utf8) {
  std::fflush(stream);
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode;
  if (utf8.empty() || !::GetConsoleMode(handle, &mode)) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    return;
  }
  const int length = static_cast<int>(utf8.size());
  const int units = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  if (units <= 0) return;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), units);
  DWORD written;
  ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(units), &written, nullptr);
}

}  // namespace nubric::dump
