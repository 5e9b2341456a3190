#include "keymap/check_layout.h"

namespace nubric::keymap {

std::optional<CharacterKey> CheckLayout::KeyOfCharacter(char ch) {
  const auto byte = static_cast<std::uint8_t>(ch);
  if (hasKey_[byte] == Answer::NotAsked) {
    const std::optional<CharacterKey> key = layout_.KeyOfCharacter(ch);
    hasKey_[byte] = key ? Answer::Yes : Answer::No;
    if (key) keys_[byte] = *key;
  }
  if (hasKey_[byte] == Answer::No) return std::nullopt;
  return keys_[byte];
}

bool CheckLayout::IsLeadByte(std::uint8_t byte) {
  if (leadByte_[byte] == Answer::NotAsked) {
    leadByte_[byte] = layout_.IsLeadByte(byte) ? Answer::Yes : Answer::No;
  }
  return leadByte_[byte] == Answer::Yes;
}

}  // namespace nubric::keymap
