// The keyboard layout's answers kept for one check of a key map: each of the 256 bytes is asked
// of the layout once at most. A 64 KiB file with 32 programs asks about its few dozen characters
// some 90,000 times, and each VkKeyScanA searches the layout's tables anew (under Wine, through
// its X11 keyboard driver).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "keystring/keyboard.h"

namespace nubric::keymap {

// Lives for one check only: the thread's layout changes only while it handles the system's
// input-language message, which it cannot do in the middle of a check, but may change between
// two saves.
class CheckLayout final : public KeyboardLayout {
 public:
  explicit CheckLayout(KeyboardLayout& layout) : layout_(layout) {}
  CheckLayout(const CheckLayout&) = delete;
  CheckLayout& operator=(const CheckLayout&) = delete;

  std::uint8_t ScanCodeOf(std::uint8_t vk) override { return layout_.ScanCodeOf(vk); }
  std::optional<CharacterKey> KeyOfCharacter(char ch) override;
  bool IsLeadByte(std::uint8_t byte) override;

 private:
  enum class Answer : std::uint8_t { NotAsked, No, Yes };

  KeyboardLayout& layout_;
  std::array<Answer, 256> hasKey_{};
  std::array<CharacterKey, 256> keys_{};
  std::array<Answer, 256> leadByte_{};
};

}  // namespace nubric::keymap
