#include "win32/win32_ansi_code_page.h"

#include <windows.h>

namespace nubric::win32 {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr wchar_t kHighSurrogateFirst = 0xD800;
constexpr wchar_t kLowSurrogateFirst = 0xDC00;

}  // namespace

// Without WC_NO_BEST_FIT_CHARS the system quietly types a look-alike ("e" for "é"); with it, a
// character the code page lacks becomes the default character and usedDefault says so. When the
// ANSI code page is UTF-8 (65001) every character has a code, and the system refuses both the
// flag and usedDefault.
keymap::CharacterCode Win32AnsiCodePage::Encode(char32_t codePoint) const {
  wchar_t units[2];
  int length = 1;
  if (codePoint < kFirstSupplementary) {
    units[0] = static_cast<wchar_t>(codePoint);
  } else {
    const char32_t offset = codePoint - kFirstSupplementary;
    units[0] = static_cast<wchar_t>(kHighSurrogateFirst + (offset >> 10));
    units[1] = static_cast<wchar_t>(kLowSurrogateFirst + (offset & 0x3FF));
    length = 2;
  }
  const bool utf8 = ::GetACP() == CP_UTF8;
  BOOL usedDefault = FALSE;
  keymap::CharacterCode code;
  const int size = ::WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, units, length,
                                         code.bytes.data(), static_cast<int>(code.bytes.size()),
                                         nullptr, utf8 ? nullptr : &usedDefault);
  if (size <= 0 || usedDefault) return {};
  code.size = static_cast<std::size_t>(size);
  return code;
}

// A lead byte takes its trail byte with it, unless the text ends there.
keymap::AnsiCharacter Win32AnsiCodePage::Decode(std::string_view ansi) const {
  if (::GetACP() == CP_UTF8) {
    const keymap::Utf8Character character = keymap::ReadUtf8(ansi, 0);
    return {character.codePoint, character.length};
  }
  const int length = ansi.size() >= 2 && ::IsDBCSLeadByte(static_cast<BYTE>(ansi[0])) ? 2 : 1;
  wchar_t units[2];
  const int count = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, units, 2);
  if (count <= 0) return {keymap::kReplacementCharacter, static_cast<std::size_t>(length)};
  const keymap::Utf16Character character = keymap::ReadUtf16(
      static_cast<char16_t>(units[0]), count == 2 ? static_cast<char16_t>(units[1]) : char16_t{0});
  return {character.codePoint, static_cast<std::size_t>(length)};
}

}  // namespace nubric::win32
