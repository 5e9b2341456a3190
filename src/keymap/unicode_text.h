// UTF-8 and UTF-16 of the key map file: checking, reading and converting, with U+FFFD for what is
// ill-formed.
#pragma once

#include <cstddef>
#include <string>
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
void AppendUtf8(std::string& out, char32_t codePoint);

// One character read from UTF-16: a surrogate pair, or one unit; an unpaired surrogate reads as
// U+FFFD with length 1.
struct Utf16Character {
  char32_t codePoint;
  std::size_t length;
};
Utf16Character ReadUtf16(std::u16string_view text, std::size_t pos);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace nubric::keymap
