#include "win32/win32_ansi_code_page.h"

#include <windows.h>

namespace nubric::win32 {
namespace {

// wchar_t is the UTF-16 code unit on Windows.
const wchar_t* Units(std::u16string_view text) {
  return reinterpret_cast<const wchar_t*>(text.data());
}

}  // namespace

// Without WC_NO_BEST_FIT_CHARS the system quietly types a look-alike ("e" for "é"); with it, a
// character the code page lacks becomes the default character and usedDefault says so. When the
// ANSI code page is UTF-8 (65001) every character has a code, and the system refuses both the
// flag and usedDefault.
std::optional<std::string> Win32AnsiCodePage::FromUtf16(std::u16string_view text) const {
  if (text.empty()) return std::string();
  const bool utf8 = ::GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* const usedDefaultFlag = utf8 ? nullptr : &usedDefault;
  const int length = static_cast<int>(text.size());
  const int size = ::WideCharToMultiByte(CP_ACP, flags, Units(text), length, nullptr, 0, nullptr,
                                         usedDefaultFlag);
  if (size <= 0 || usedDefault) return std::nullopt;
  std::string out(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_ACP, flags, Units(text), length, out.data(), size, nullptr,
                        usedDefaultFlag);
  if (usedDefault) return std::nullopt;
  return out;
}

std::u16string Win32AnsiCodePage::ToUtf16(std::string_view ansi) const {
  if (ansi.empty()) return {};
  const int length = static_cast<int>(ansi.size());
  const int size = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0);
  if (size <= 0) return {};
  std::u16string out(static_cast<std::size_t>(size), u'\0');
  ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, reinterpret_cast<wchar_t*>(out.data()),
                        size);
  return out;
}

}  // namespace nubric::win32
