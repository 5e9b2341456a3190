// UTF-8 and UTF-16 of the key map file: checking, reading and writing characters, with U+FFFD
// for what is ill-formed.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace nubric::keymap {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One character read from UTF-8 at a position. An ill-formed sequence reads as U+FFFD with
// valid false; its length is that of the longest prefix of a well-formed sequence, at least 1, so
// that a reader goes on at the next byte that could begin a character.
struct Utf8Character {
  char32_t codePoint;
  std::size_t length;
  bool valid;
};
Utf8Character ReadUtf8(std::string_view text, std::size_t pos);

bool IsValidUtf8(std::string_view text);

// The bytes of one character in some encoding: 1 to 4 of them, none for "no code".
struct CharacterCode {
  std::array<char, 4> bytes{};
  std::size_t size = 0;
  std::string_view View() const { return {bytes.data(), size}; }
};
CharacterCode EncodeUtf8(char32_t codePoint);

// One character read from UTF-16 whose first unit is unit and next unit, next (0 at the end): a
// surrogate pair, or one unit; an unpaired surrogate reads as U+FFFD with length 1.
struct Utf16Character {
  char32_t codePoint;
  std::size_t length;
};
Utf16Character ReadUtf16(char16_t unit, char16_t next);

}  // namespace nubric::keymap
