/*
 * Converts UTF-8 or ANSI text to UTF-8 of bounded length, one character at a time. Both
 * ToShownText overloads and ToUtf8 rest on Convert, which replaces control characters, stops at
 * the character limit and counts UTF-16 units; ToShownText drops that count and copies the result
 * into the smaller ShownText.
 */
#include "keymap/shown_text.h"

#include "keymap/unicode_text.h"

namespace nubric::keymap {
namespace {

constexpr char32_t kTab = 0x09;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;
constexpr char32_t kLastOneUnitCharacter = 0xFFFF;

bool IsControl(char32_t codePoint) {
  return (codePoint < kFirstPrintable && codePoint != kTab) ||
         (codePoint >= kDelete && codePoint <= kLastC1Control);
}

// codePage: for text in the ANSI code page only. A text longer than the result holds leaves it
// Failed().
FileNameText Convert(std::string_view text, TextForm form, const AnsiCodePage* codePage,
                     std::size_t maxCharacters, std::size_t& units) {
  FileNameText out;
  std::size_t shown = 0;
  units = 0;
  while (!text.empty()) {
    // Tested only while text is left, so exactly 80 characters at a limit of 80 get no ellipsis,
    // and 81 do.
    if (shown == maxCharacters) {
      out.Append(kEllipsis);
      break;
    }
    char32_t codePoint;
    std::size_t length;
    if (form == TextForm::Utf8) {
      const Utf8Character character = ReadUtf8(text, 0);
      codePoint = character.codePoint;
      length = character.length;
    } else {
      // The only use of codePage: the UTF-8 overload passes nullptr and does not reach it.
      const AnsiCharacter character = codePage->Decode(text);
      codePoint = character.codePoint;
      length = character.length;
    }
    out.Append(EncodeUtf8(IsControl(codePoint) ? kReplacementCharacter : codePoint).View());
    ++shown;
    units += codePoint > kLastOneUnitCharacter ? 2 : 1;
    // Capped because remove_prefix beyond the end of the view is undefined.
    text.remove_prefix(length < text.size() ? length : text.size());
  }
  return out;
}

}  // namespace

FileNameText ToUtf8(std::string_view text, TextForm form, const AnsiCodePage& codePage,
                    std::size_t maxCharacters, std::size_t& units) {
  return Convert(text, form, &codePage, maxCharacters, units);
}

ShownText ToShownText(std::string_view text, TextForm form, const AnsiCodePage& codePage) {
  std::size_t units;
  return ShownText(ToUtf8(text, form, codePage, kMaxShownCharacters, units).View());
}

ShownText ToShownText(std::string_view utf8) {
  std::size_t units;
  return ShownText(Convert(utf8, TextForm::Utf8, nullptr, kMaxShownCharacters, units).View());
}

}  // namespace nubric::keymap
