// What the key-string sender needs of the system, in the sender's own words: the answers of the
// keyboard layout in force, key events, and a character of the double-byte set typed into the
// foreground application.
#pragma once

#include <cstdint>
#include <optional>

namespace nubric {

// The modifiers a layout needs for a character, one bit each.
inline constexpr std::uint8_t kShiftStateShift = 1;
inline constexpr std::uint8_t kShiftStateCtrl = 2;
inline constexpr std::uint8_t kShiftStateAlt = 4;

// The key that types a character under a layout, and the whole shift state it needs (Ctrl and
// Alt together are AltGr).
struct CharacterKey {
  std::uint8_t vk;
  std::uint8_t shiftState;
};

// One press or release of a virtual key.
struct KeyEvent {
  std::uint8_t vk;
  std::uint8_t scanCode;  // the key's hardware scan code; 0 when the layout has none
  bool release;
  bool extended;  // a key of the navigation block beside the keypad, not the keypad key
};

// The questions the sender asks of the keyboard layout in force; none of them sends anything.
class KeyboardLayout {
 public:
  // The hardware scan code of a virtual key; 0 when the layout has none.
  virtual std::uint8_t ScanCodeOf(std::uint8_t vk) = 0;
  // The key of a character in the ANSI code page; none when the layout has no key for it.
  virtual std::optional<CharacterKey> KeyOfCharacter(char ch) = 0;
  // Whether a byte begins a double-byte character of the system's ANSI code page.
  virtual bool IsLeadByte(std::uint8_t byte) = 0;

 protected:
  ~KeyboardLayout() = default;
};

class Keyboard : public KeyboardLayout {
 public:
  // Into the system's input stream at once, in call order; it reaches the focus window of the
  // foreground thread.
  virtual void SendKeyEvent(const KeyEvent& event) = 0;
  // A character of the double-byte set, which no key event types, handed to the focus window of
  // the foreground application once that application is ready for input (at most 10 s); dropped
  // when the foreground application's input cannot be reached.
  virtual void TypeDoubleByteCharacter(std::uint8_t lead, std::uint8_t trail) = 0;

 protected:
  ~Keyboard() = default;
};

}  // namespace nubric
