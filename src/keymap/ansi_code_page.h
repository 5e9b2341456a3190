// The system's ANSI code page, the encoding the key-string sender reads. Converting to and from it
// needs the platform; the key map's logic sees only this interface. Code pages convert character
// by character, so one character at a time is all it asks.
#pragma once

#include <cstddef>
#include <string_view>

#include "keymap/unicode_text.h"

namespace nubric::keymap {

// One character read from text in the code page.
struct AnsiCharacter {
  char32_t codePoint;  // U+FFFD for bytes that stand for no character
  std::size_t length;  // in bytes, at least 1
};

class AnsiCodePage {
 public:
  // The character's code in the code page; size 0 when it has none. The Win32 backend must
  // refuse best-fit mappings (WC_NO_BEST_FIT_CHARS) and check the used-default-char flag:
  // otherwise "é" quietly becomes "e" or "?" and the button types something else.
  virtual CharacterCode Encode(char32_t codePoint) const = 0;
  // The character that begins ansi (not empty), for messages.
  virtual AnsiCharacter Decode(std::string_view ansi) const = 0;

 protected:
  ~AnsiCodePage() = default;
};

}  // namespace nubric::keymap
