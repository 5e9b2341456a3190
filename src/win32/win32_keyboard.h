// The keyboard of the key-string sender on Windows: keybd_event, the layout of the calling
// thread, and the input attachment that reaches another thread's focus window.
#pragma once

#include "keystring/keyboard.h"

namespace nubric::win32 {

class Win32Keyboard final : public Keyboard {
 public:
  std::uint8_t ScanCodeOf(std::uint8_t vk) override;
  std::optional<CharacterKey> KeyOfCharacter(char ch) override;
  bool IsLeadByte(std::uint8_t byte) override;
  void SendKeyEvent(const KeyEvent& event) override;
  void TypeDoubleByteCharacter(std::uint8_t lead, std::uint8_t trail) override;
};

}  // namespace nubric::win32
