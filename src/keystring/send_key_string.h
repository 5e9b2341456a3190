// The key-string sender: turns a string of the small key-string language ("{DOWN}", "+{RIGHT}",
// "^c") into key events on a keyboard, or counts the key events it would send.
#pragma once

#include <cstdint>

#include "keystring/keyboard.h"

namespace nubric {

// The text of the range error: the keyboard layout has no key for a character.
inline constexpr const char* kRangeErrorText = "範囲チェックエラー";

enum class SendResult : std::uint8_t { Sent, RangeError };

// Sends every token of a NUL-terminated key string. A range error stops the send at the failing
// character; the events before it stand, and every modifier the string pressed is released.
[[nodiscard]] SendResult SendKeyString(Keyboard& keyboard, const char* keys);

// The key events SendKeyString would send, worked out on the layout without sending anything, up
// to the range error if there is one (a double-byte character is posted, and has none). A repeat
// count is multiplied, not repeated, so this is quick whatever the counts: "{DOWN 2147483647}"
// comes to 4294967294 events.
struct KeyEventCount {
  std::uint64_t events = 0;
  SendResult result = SendResult::Sent;
};
[[nodiscard]] KeyEventCount CountKeyEvents(KeyboardLayout& layout, const char* keys);

}  // namespace nubric
