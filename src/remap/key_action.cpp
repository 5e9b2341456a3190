/*
 * Sends a key action's string the asked number of times, stopping at the first range error; zero
 * sends count as Sent.
 */
#include "remap/key_action.h"

namespace nubric {

SendResult SendKeyAction(Keyboard& keyboard, const KeyAction& action) {
  for (std::int32_t i = 0; i < action.sends; ++i) {
    if (SendKeyString(keyboard, action.keys) == SendResult::RangeError) {
      return SendResult::RangeError;
    }
  }
  return SendResult::Sent;
}

}  // namespace nubric
