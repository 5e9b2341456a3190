// A keyboard that sends nothing: the layout's questions go to the layout in force, every key
// event and double-byte character is dropped. A tool or a benchmark that wants to see what would
// be sent overrides the two sends.
#pragma once

#include "keystring/keyboard.h"

namespace nubric {

class SilentKeyboard : public Keyboard {
 public:
  explicit SilentKeyboard(KeyboardLayout& layout) : layout_(layout) {}

  std::uint8_t ScanCodeOf(std::uint8_t vk) override { return layout_.ScanCodeOf(vk); }
  std::optional<CharacterKey> KeyOfCharacter(char ch) override {
    return layout_.KeyOfCharacter(ch);
  }
  bool IsLeadByte(std::uint8_t byte) override { return layout_.IsLeadByte(byte); }
  void SendKeyEvent(const KeyEvent&) override {}
  void TypeDoubleByteCharacter(std::uint8_t, std::uint8_t) override {}

 private:
  KeyboardLayout& layout_;
};

}  // namespace nubric
