// keystring-dump KEYS: a dry run of the key-string sender on the US layout with the lead bytes
// of code page 932. Prints one line per synthesized action and sends nothing:
//   down N / up N   press / release of virtual-key code N
//   char L T        a double-byte character posted as two WM_CHAR (lead and trail byte)
//   error: TEXT     the range error, after what was sent before it (exit status 1)
#include <cstdint>
#include <cstdio>
#include <optional>

#include "fake/fake_keyboard.h"
#include "keystring/send_key_string.h"

namespace {

class DumpKeyboard : public nubric::FakeKeyboard {
 public:
  void SendKeyEvent(std::uint8_t vk, std::uint8_t scanCode, std::uint32_t flags) override {
    FakeKeyboard::SendKeyEvent(vk, scanCode, flags);
    std::printf("%s %u\n", (flags & nubric::kKeyEventKeyUp) ? "up" : "down",
                static_cast<unsigned>(vk));
  }

  // The sender posts a double-byte character as its lead byte and then its trail byte.
  void PostCharacter(nubric::WindowRef window, std::uint8_t byte, std::int32_t keyData) override {
    FakeKeyboard::PostCharacter(window, byte, keyData);
    if (!lead_) {
      lead_ = byte;
      return;
    }
    std::printf("char %u %u\n", static_cast<unsigned>(*lead_), static_cast<unsigned>(byte));
    lead_.reset();
  }

 private:
  std::optional<std::uint8_t> lead_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: keystring-dump KEYS\n");
    return 2;
  }
  DumpKeyboard keyboard;
  if (nubric::SendKeyString(keyboard, argv[1]) == nubric::SendResult::RangeError) {
    std::printf("error: %s\n", nubric::kRangeErrorText);
    return 1;
  }
  return 0;
}
