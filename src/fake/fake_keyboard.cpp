/*
 * Turns key events into log lines and also keeps them whole in keyEvents, since a line holds only
 * the direction and the virtual key.
 */
#include "fake/fake_keyboard.h"

namespace nubric {

void FakeKeyboard::ClearLog() {
  log_.calls.clear();
  keyEvents.clear();
}

std::optional<CharacterKey> FakeKeyboard::KeyOfCharacter(char ch) {
  const std::int16_t key = layout(ch);
  // Tested before the split, as -1 would otherwise become key 0xFF with shift state 0xFF. 0x0141
  // splits into key 0x41 and shift state 1.
  if (key < 0) return std::nullopt;
  return CharacterKey{static_cast<std::uint8_t>(key & 0xFF), static_cast<std::uint8_t>(key >> 8)};
}

void FakeKeyboard::SendKeyEvent(const KeyEvent& event) {
  keyEvents.push_back(event);
  log_.Record(std::string(event.release ? "up " : "down ") + std::to_string(event.vk));
}

void FakeKeyboard::TypeDoubleByteCharacter(std::uint8_t lead, std::uint8_t trail) {
  log_.Record("char " + std::to_string(lead) + " " + std::to_string(trail));
}

}  // namespace nubric
