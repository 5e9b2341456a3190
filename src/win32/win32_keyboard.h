// The keyboard of the key-string sender on Windows: keybd_event, the layout of the calling
// thread, and the input attachment that reaches another thread's focus window.
#pragma once

#include <windows.h>

#include "keystring/keyboard.h"

namespace nubric::win32 {

// The answers a press needs on every event are kept: under Wine, MapVirtualKeyA runs through the
// X11 driver and IsDBCSLeadByte through the code page tables, and together they made a press take
// measurably longer than one that sends constant scan codes.
class Win32Keyboard final : public Keyboard {
 public:
  std::uint8_t ScanCodeOf(std::uint8_t vk) override;
  std::optional<CharacterKey> KeyOfCharacter(char ch) override;
  bool IsLeadByte(std::uint8_t byte) override;
  void SendKeyEvent(const KeyEvent& event) override;
  void TypeDoubleByteCharacter(std::uint8_t lead, std::uint8_t trail) override;

 private:
  // Scan codes belong to the layout they were asked of; 0 is not kept (asked again), since it
  // is also the answer for a key the layout lacks.
  HKL scanCodeLayout_ = nullptr;
  std::uint8_t scanCodes_[256] = {};
  // The ANSI code page is the system's for the whole session: 0 not asked yet, then 1 + answer.
  std::uint8_t leadBytes_[256] = {};
};

}  // namespace nubric::win32
