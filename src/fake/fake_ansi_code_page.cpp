#include "fake/fake_ansi_code_page.h"

#include <array>
#include <cstdint>

namespace nubric::keymap {
namespace {

struct DoubleByteCharacter {
  char16_t unit;
  std::uint8_t lead;
  std::uint8_t trail;
};

constexpr std::array<DoubleByteCharacter, 6> kDoubleByteCharacters{{
    {u'\u3000', 0x81, 0x40},  // ideographic space
    {u'ー', 0x81, 0x5B},
    {u'あ', 0x82, 0xA0},
    {u'ソ', 0x83, 0x5C},
    {u'表', 0x95, 0x5C},
    {u'漢', 0x8A, 0xBF},
}};

constexpr std::uint8_t kFirstHalfWidthKatakana = 0xA1;
constexpr std::uint8_t kLastHalfWidthKatakana = 0xDF;
constexpr char16_t kHalfWidthKatakanaBase = 0xFF61;
constexpr char16_t kUndefined = 0xFFFD;

bool IsLeadByte(std::uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

std::optional<std::string> FakeAnsiCodePage::FromUtf16(std::u16string_view text) const {
  std::string out;
  for (const char16_t unit : text) {
    if (unit < 0x80) {
      out += static_cast<char>(unit);
    } else if (unit >= kHalfWidthKatakanaBase &&
               unit <=
                   kHalfWidthKatakanaBase + (kLastHalfWidthKatakana - kFirstHalfWidthKatakana)) {
      out += static_cast<char>(kFirstHalfWidthKatakana + (unit - kHalfWidthKatakanaBase));
    } else {
      const DoubleByteCharacter* found = nullptr;
      for (const auto& character : kDoubleByteCharacters) {
        if (character.unit == unit) found = &character;
      }
      if (found == nullptr) return std::nullopt;
      out += static_cast<char>(found->lead);
      out += static_cast<char>(found->trail);
    }
  }
  return out;
}

std::u16string FakeAnsiCodePage::ToUtf16(std::string_view ansi) const {
  std::u16string out;
  for (std::size_t pos = 0; pos < ansi.size(); ++pos) {
    const auto byte = static_cast<std::uint8_t>(ansi[pos]);
    if (byte < 0x80) {
      out += static_cast<char16_t>(byte);
    } else if (byte >= kFirstHalfWidthKatakana && byte <= kLastHalfWidthKatakana) {
      out += static_cast<char16_t>(kHalfWidthKatakanaBase + (byte - kFirstHalfWidthKatakana));
    } else if (IsLeadByte(byte) && pos + 1 < ansi.size()) {
      const auto trail = static_cast<std::uint8_t>(ansi[++pos]);
      char16_t unit = kUndefined;
      for (const auto& character : kDoubleByteCharacters) {
        if (character.lead == byte && character.trail == trail) unit = character.unit;
      }
      out += unit;
    } else {
      out += kUndefined;
    }
  }
  return out;
}

}  // namespace nubric::keymap
