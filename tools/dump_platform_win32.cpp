#include <io.h>
#include <windows.h>
// After windows.h, whose types it uses
#include <shellapi.h>

#include <string>
#include <utility>

#include "keymap/key_map_start_check.h"
#include "tools/dump_platform.h"
#include "win32/user_language.h"
#include "win32/win32_ansi_code_page.h"
#include "win32/win32_files.h"
#include "win32/win32_keyboard.h"

namespace nubric::dump {

KeyboardLayout& Layout() {
  static win32::Win32Keyboard systemLayout;
  return systemLayout;
}

const keymap::AnsiCodePage& CodePage() {
  static const win32::Win32AnsiCodePage acp;
  return acp;
}

Language UserInterfaceLanguage() { return win32::UserLanguage(); }

// The C run time's argv is in the ANSI code page, where a character the code page lacks comes
// out as a look-alike or "?" ("José" as "Jose" on a Japanese system): the wide command line has
// them all.
std::vector<std::string> Arguments(int, char**) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) {
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes > 0 ? bytes : 1), '\0');
    if (bytes > 0) {
      ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, utf8.data(), bytes, nullptr, nullptr);
    }
    utf8.pop_back();  // the NUL the conversion counts
    arguments.push_back(std::move(utf8));
  }
  ::LocalFree(wide);
  return arguments;
}

// Character by character through the code page that refuses look-alikes, as the key map's
// values are.
bool InCodePage(const std::string& argument, std::string& keys, char32_t& missing) {
  for (std::size_t pos = 0; pos < argument.size();) {
    const keymap::Utf8Character character = keymap::ReadUtf8(argument, pos);
    const keymap::CharacterCode code = CodePage().Encode(character.codePoint);
    if (code.size == 0) {
      missing = character.codePoint;
      return false;
    }
    keys.append(code.View());
    pos += character.length;
  }
  return true;
}

// NUBRIC's own reader: the same reasons (a folder, a file another program holds, access denied,
// too large). A file another program is writing is read as it is now; NUBRIC would wait for it.
FileStatus ReadKeyMapFile(const std::string& path, Text& bytes) {
  win32::Win32Files files;
  const FileStatus status = files.ReadFile(path.c_str(), keymap::kMaxKeyMapFileBytes, bytes);
  return status == FileStatus::BeingWritten ? FileStatus::Read : status;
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
