#include "keystring/send_key_string.h"

#include "keystring/key_string_walk.h"
#include "keystring/virtual_keys.h"

namespace nubric {
namespace {

// The keys that sit in the navigation block beside the keypad. With Num Lock on, the system
// reads an event of one of them without the extended-key flag as the keypad key that shares its
// scan code (Right as keypad 6, so Shift+Right stops selecting).
bool IsExtendedKey(std::uint8_t vk) {
  switch (vk) {
    case vkey::kPageUp:
    case vkey::kPageDown:
    case vkey::kEnd:
    case vkey::kHome:
    case vkey::kLeft:
    case vkey::kUp:
    case vkey::kRight:
    case vkey::kDown:
    case vkey::kInsert:
    case vkey::kDelete: return true;
    default: return false;
  }
}

class SendingSink final : public KeySink {
 public:
  explicit SendingSink(Keyboard& keyboard) : keyboard_(keyboard) {}

  // Every event carries the key's hardware scan code: terminals, remote-desktop clients and
  // games read the scan code and drop events whose scan code is 0.
  void KeyEvent(std::uint8_t vk, bool release) override {
    keyboard_.SendKeyEvent({.vk = vk,
                            .scanCode = keyboard_.ScanCodeOf(vk),
                            .release = release,
                            .extended = IsExtendedKey(vk)});
  }
  void Taps(std::uint8_t vk, std::int32_t count) override {
    for (std::int32_t i = 0; i < count; ++i) {
      KeyEvent(vk, false);
      KeyEvent(vk, true);
    }
  }
  void DoubleByteCharacter(std::uint8_t lead, std::uint8_t trail) override {
    keyboard_.TypeDoubleByteCharacter(lead, trail);
  }

 private:
  Keyboard& keyboard_;
};

// Multiplies a repeat count instead of repeating it, so that a count in the billions is counted
// as fast as a count of one.
class CountingSink final : public KeySink {
 public:
  void KeyEvent(std::uint8_t, bool) override { ++events; }
  void Taps(std::uint8_t, std::int32_t count) override {
    if (count > 0) events += 2 * static_cast<std::uint64_t>(count);
  }
  // Posted to the window as a character: no key event.
  void DoubleByteCharacter(std::uint8_t, std::uint8_t) override {}

  std::uint64_t events = 0;
};

}  // namespace

SendResult SendKeyString(Keyboard& keyboard, const char* keys) {
  SendingSink sink(keyboard);
  return WalkKeyString(keyboard, sink, keys);
}

KeyEventCount CountKeyEvents(KeyboardLayout& layout, const char* keys) {
  CountingSink sink;
  const SendResult result = WalkKeyString(layout, sink, keys);
  return {.events = sink.events, .result = result};
}

}  // namespace nubric
