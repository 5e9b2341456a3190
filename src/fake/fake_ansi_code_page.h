// A stand-in for code page 932 (Shift-JIS) for tests and hosts without it: ASCII, the half-width
// katakana, and a handful of double-byte characters, among them "表" and "ソ", whose trail byte is
// "\", and "ー", whose trail byte is "[", and full-width forms of ASCII characters. Any other
// character has no code; any other byte or pair of bytes reads as U+FFFD.
#pragma once

#include <string_view>

#include "keymap/ansi_code_page.h"

namespace nubric::keymap {

class FakeAnsiCodePage : public AnsiCodePage {
 public:
  CharacterCode Encode(char32_t codePoint) const override;
  AnsiCharacter Decode(std::string_view ansi) const override;
};

}  // namespace nubric::keymap
