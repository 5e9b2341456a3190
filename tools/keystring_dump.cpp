// keystring-dump KEYS: a dry run of the key-string sender on the US layout with the lead bytes
// of code page 932. Prints one line per synthesized action and sends nothing:
//   down N / up N   press / release of virtual-key code N
//   char L T        a double-byte character posted as two WM_CHAR (lead and trail byte)
//   error: TEXT     the range error, after what was sent before it (exit status 1)
#include <cstdint>
#include <cstdio>
#include <optional>

#include "fake/fake_seam.h"
#include "keystring/send_key_string.h"

namespace {

class DumpSeam : public nubric::FakeSeam {
 public:
  void KeybdEvent(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) override {
    FakeSeam::KeybdEvent(vk, scan, flags);
    std::printf("%s %u\n", (flags & nubric::kKeyEventKeyUp) ? "up" : "down",
                static_cast<unsigned>(vk));
  }

  // The sender posts a double-byte character as its lead byte and then its trail byte.
  void PostMessageA(nubric::WindowRef window, std::uint32_t message, std::uintptr_t wParam,
                    std::intptr_t lParam) override {
    FakeSeam::PostMessageA(window, message, wParam, lParam);
    if (!lead_) {
      lead_ = wParam;
      return;
    }
    std::printf("char %u %u\n", static_cast<unsigned>(*lead_), static_cast<unsigned>(wParam));
    lead_.reset();
  }

 private:
  std::optional<std::uintptr_t> lead_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: keystring-dump KEYS\n");
    return 2;
  }
  DumpSeam seam;
  nubric::ScopedOs scoped(seam);
  try {
    nubric::SendKeyString(argv[1]);
  } catch (const nubric::RangeError& error) {
    std::printf("error: %s\n", error.what());
    return 1;
  }
  return 0;
}
