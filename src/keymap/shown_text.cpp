#include "keymap/shown_text.h"

#include "keymap/unicode_text.h"

namespace nubric::keymap {
namespace {

constexpr char32_t kTab = 0x09;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;
constexpr std::string_view kEllipsis = "…";

bool IsControl(char32_t codePoint) {
  return (codePoint < kFirstPrintable && codePoint != kTab) ||
         (codePoint >= kDelete && codePoint <= kLastC1Control);
}

std::string Shown(std::u16string_view text) {
  std::string out;
  std::size_t shown = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (shown == kMaxShownCharacters) {
      out += kEllipsis;
      break;
    }
    const Utf16Character character = ReadUtf16(text, pos);
    AppendUtf8(out, IsControl(character.codePoint) ? kReplacementCharacter : character.codePoint);
    ++shown;
    pos += character.length;
  }
  return out;
}

}  // namespace

std::string ShownText(std::string_view text, TextForm form, const AnsiCodePage& codePage) {
  return Shown(form == TextForm::Utf8 ? Utf8ToUtf16(text) : codePage.ToUtf16(text));
}

}  // namespace nubric::keymap
