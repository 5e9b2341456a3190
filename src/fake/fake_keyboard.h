// A recording fake of the keyboard: key events and double-byte characters go into its log, its
// own or one it shares with other fakes. The layout's questions answer from its settings and are
// not logged.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "fake/call_log.h"
#include "fake/us_layout.h"
#include "keystring/keyboard.h"

namespace nubric {

class FakeKeyboard : public Keyboard {
 public:
  FakeKeyboard() : log_(ownLog_) {}
  explicit FakeKeyboard(CallLog& log) : log_(log) {}
  FakeKeyboard(const FakeKeyboard&) = delete;
  FakeKeyboard& operator=(const FakeKeyboard&) = delete;

  // --- the record ---
  std::vector<KeyEvent> keyEvents;
  // Key events ("down N" / "up N") and double-byte characters ("char L T"): what was typed.
  std::string Keys() const { return log_.Log({"down", "up", "char"}); }
  // The log it writes to, whole or by kinds (CallLog::Log).
  std::string Log(std::initializer_list<std::string_view> kinds = {}) const {
    return log_.Log(kinds);
  }
  // Empties the log it writes to and its key events.
  void ClearLog();

  // --- settings a test may change ---
  // The key of a character as VkKeyScanA gives it: the virtual key in the low byte, the shift
  // state in the high byte, -1 for none.
  std::function<std::int16_t(char)> layout = UsLayoutVkKeyScan;
  std::function<bool(std::uint8_t)> leadByte = Cp932IsLeadByte;

  // --- Keyboard ---
  std::uint8_t ScanCodeOf(std::uint8_t vk) override { return UsLayoutScanCode(vk); }
  std::optional<CharacterKey> KeyOfCharacter(char ch) override;
  bool IsLeadByte(std::uint8_t byte) override { return leadByte(byte); }
  void SendKeyEvent(const KeyEvent& event) override;
  void TypeDoubleByteCharacter(std::uint8_t lead, std::uint8_t trail) override;

 private:
  CallLog ownLog_;
  CallLog& log_;

 public:
  // The lines of the log it writes to.
  const std::vector<std::string>& calls = log_.calls;
};

}  // namespace nubric
