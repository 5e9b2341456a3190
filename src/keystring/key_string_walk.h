// The one reader of the key-string language ("{DOWN 3}", "+{RIGHT}", "^c"): it reads each token
// once and hands the keys it stands for, in sending order, to a sink that sends or counts them.
#pragma once

#include <cstdint>

#include "keystring/keyboard.h"
#include "keystring/send_key_string.h"

namespace nubric {

// What a key string stands for, handed on in the order it is to be sent.
class KeySink {
 public:
  // One press or release: a modifier sign's key, or one of the Shift, Ctrl and Alt a character's
  // shift state needs.
  virtual void KeyEvent(std::uint8_t vk, bool release) = 0;
  // count presses of a key, each followed by its release; none for a count of 0 or less.
  virtual void Taps(std::uint8_t vk, std::int32_t count) = 0;
  // A character of the double-byte set, which no key event types.
  virtual void DoubleByteCharacter(std::uint8_t lead, std::uint8_t trail) = 0;

 protected:
  ~KeySink() = default;
};

// Reads a NUL-terminated key string, asking the layout for the keys of its characters, and hands
// its keys to the sink. A range error stops the walk at the failing character; the sink has then
// been handed the release of every modifier a sign pressed.
[[nodiscard]] SendResult WalkKeyString(KeyboardLayout& layout, KeySink& sink, const char* keys);

}  // namespace nubric
