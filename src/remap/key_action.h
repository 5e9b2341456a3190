// What one press of a button sends.
#pragma once

#include <cstdint>

#include "keystring/keyboard.h"
#include "keystring/send_key_string.h"

namespace nubric {

// The key string, `sends` times (each time a send of its own).
struct KeyAction {
  // Lives for the run: a literal of the built-in table, or text kept by whoever replaced it.
  const char* keys;
  std::int32_t sends;
};

// Sends the action; a range error ends it at the failing send.
SendResult SendKeyAction(Keyboard& keyboard, const KeyAction& action);

}  // namespace nubric
