// vbfunc: the key-string sender. Reads the small key-string language ("{DOWN}", "+{RIGHT}",
// "^c") and turns it into synthesized key events through the seam.
#pragma once

#include <array>
#include <cstdint>
#include <exception>

namespace nubric {

inline constexpr const char* kRangeErrorText = "範囲チェックエラー";

// The range error: the keyboard layout has no key for a character. Its text is UTF-8 and
// constant, so the error carries no string of its own (and copying it cannot fail).
class RangeError : public std::exception {
 public:
  const char* what() const noexcept override { return kRangeErrorText; }
};

struct KeyNameEntry {
  std::int32_t code;
  const char* name;
};

extern const std::array<KeyNameEntry, 46> KeyNameTable;

// Sends every token of a NUL-terminated key string. Throws RangeError.
void SendKeyString(const char* keys);
// Sends the token at pos (never the NUL) and returns where the next token begins.
const char* SendKeyToken(const char* pos);
// Sends the braced key whose "{" is just before pos; returns the position after its "}",
// or that of the NUL when it is unterminated.
const char* SendBracedKey(const char* pos);

}  // namespace nubric
