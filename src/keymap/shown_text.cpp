#include "keymap/shown_text.h"

#include "keymap/unicode_text.h"

namespace nubric::keymap {
namespace {

constexpr char32_t kTab = 0x09;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;

bool IsControl(char32_t codePoint) {
  return (codePoint < kFirstPrintable && codePoint != kTab) ||
         (codePoint >= kDelete && codePoint <= kLastC1Control);
}

}  // namespace

ShownText ToShownText(std::string_view text, TextForm form, const AnsiCodePage& codePage) {
  ShownText out;
  std::size_t shown = 0;
  while (!text.empty()) {
    if (shown == kMaxShownCharacters) {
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
      const AnsiCharacter character = codePage.Decode(text);
      codePoint = character.codePoint;
      length = character.length;
    }
    out.Append(EncodeUtf8(IsControl(codePoint) ? kReplacementCharacter : codePoint).View());
    ++shown;
    text.remove_prefix(length < text.size() ? length : text.size());
  }
  return out;
}

}  // namespace nubric::keymap
