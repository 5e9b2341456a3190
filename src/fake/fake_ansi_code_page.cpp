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

constexpr std::array<DoubleByteCharacter, 25> kDoubleByteCharacters{{
    {u'\u3000', 0x81, 0x40},  // ideographic space
    {u'ー', 0x81, 0x5B},
    {u'あ', 0x82, 0xA0},
    {u'ソ', 0x83, 0x5C},
    {u'表', 0x95, 0x5C},
    {u'漢', 0x8A, 0xBF},
    // What the input method types for ASCII characters
    {u'！', 0x81, 0x49},
    {u'＃', 0x81, 0x94},
    {u'％', 0x81, 0x93},
    {u'（', 0x81, 0x69},
    {u'）', 0x81, 0x6A},
    {u'＋', 0x81, 0x7B},
    {u'０', 0x82, 0x4F},
    {u'９', 0x82, 0x58},
    {u'：', 0x81, 0x46},
    {u'；', 0x81, 0x47},
    {u'＝', 0x81, 0x81},
    {u'Ａ', 0x82, 0x60},
    {u'［', 0x81, 0x6D},
    {u'］', 0x81, 0x6E},
    {u'＾', 0x81, 0x4F},
    {u'ｚ', 0x82, 0x9A},
    {u'｛', 0x81, 0x6F},
    {u'｝', 0x81, 0x70},
    {u'～', 0x81, 0x60},
}};

constexpr std::uint8_t kFirstHalfWidthKatakana = 0xA1;
constexpr std::uint8_t kLastHalfWidthKatakana = 0xDF;
constexpr char16_t kHalfWidthKatakanaBase = 0xFF61;
constexpr char16_t kUndefined = 0xFFFD;

// The two ranges leave out 0xA0 to 0xDF, where the single-byte katakana lie, so no byte is both.
bool IsLeadByte(std::uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

CharacterCode FakeAnsiCodePage::Encode(char32_t codePoint) const {
  CharacterCode code;
  const auto put = [&code](unsigned byte) { code.bytes[code.size++] = static_cast<char>(byte); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint >= kHalfWidthKatakanaBase &&
             codePoint <=
                 kHalfWidthKatakanaBase + (kLastHalfWidthKatakana - kFirstHalfWidthKatakana)) {
    // Both runs have the same order, so the offset carries over: U+FF71 is 0x10 past the base and
    // becomes 0xB1.
    put(kFirstHalfWidthKatakana + (codePoint - kHalfWidthKatakanaBase));
  } else {
    for (const auto& character : kDoubleByteCharacters) {
      if (character.unit == codePoint) {
        put(character.lead);
        put(character.trail);
      }
    }
  }
  return code;
}

// Reads ansi[0] unchecked, so the caller must pass at least one byte.
AnsiCharacter FakeAnsiCodePage::Decode(std::string_view ansi) const {
  const auto byte = static_cast<std::uint8_t>(ansi[0]);
  if (byte < 0x80) return {byte, 1};
  if (byte >= kFirstHalfWidthKatakana && byte <= kLastHalfWidthKatakana) {
    return {static_cast<char32_t>(kHalfWidthKatakanaBase + (byte - kFirstHalfWidthKatakana)), 1};
  }
  if (IsLeadByte(byte) && ansi.size() >= 2) {
    const auto trail = static_cast<std::uint8_t>(ansi[1]);
    for (const auto& character : kDoubleByteCharacters) {
      if (character.lead == byte && character.trail == trail) return {character.unit, 2};
    }
    // An unknown pair is taken whole, so that its trail byte is not read next as a character of
    // its own.
    return {kUndefined, 2};
  }
  // A lead byte with nothing after it also ends here, as one byte.
  return {kUndefined, 1};
}

}  // namespace nubric::keymap
