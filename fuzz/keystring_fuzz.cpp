// libFuzzer target of the key-string sender: arbitrary bytes as a key string, on the recording
// fake keyboard with a layout that lacks some keys.
//
// Input: the first byte sets up the fake, the rest (cut at the first NUL) is the key string.
//   bit 0     not read
//   bits 1-7  v: for v < 95 the layout has no key for the byte 0x20 + v (on top of the US
//             layout, which has none for bytes outside 0x20-0x7E); for v >= 95 nothing more
//
// After every input, besides the sanitizers, the target checks that
//   - no key is left down: every press has its release, also when the range error stopped
//     the send, and no key is released that is not down;
//   - CountKeyEvents comes to the number of key events SendKeyString sends, with the same
//     outcome, and sends nothing.
// A finding prints the reason and the key string and aborts, which libFuzzer reports as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fake/fake_keyboard.h"
#include "keystring/send_key_string.h"

namespace {

// A count like '{a 99999999}' would send 10^8 events; the fake keyboard ends such an input once
// it has seen this many events, so that one input costs a millisecond at most. No input of at most
// -max_len (512) bytes gets there without a large repeat count: a byte sends at most 4 events.
// The key-state check is skipped for an input ended this way: the fuzzer cut the send off, not
// the sender. The sender reports its own errors as values; this exception is the fuzzer's only
// way to leave a send midway, and the sender holds nothing that it would need to give back.
constexpr std::size_t kEventCap = 5000;

struct EventCapReached {};

class FuzzKeyboard : public nubric::FakeKeyboard {
 public:
  void SendKeyEvent(const nubric::KeyEvent& event) override {
    if (keyEvents.size() >= kEventCap) throw EventCapReached{};
    FakeKeyboard::SendKeyEvent(event);
  }
};

enum class Outcome { Completed, RangeError, Capped };

struct Setup {
  int missingByte;  // -1: none besides the US layout's
};

void Configure(FuzzKeyboard& fake, const Setup& setup) {
  const int missing = setup.missingByte;
  fake.layout = [missing](char ch) -> std::int16_t {
    if (static_cast<unsigned char>(ch) == missing) return -1;
    return nubric::UsLayoutVkKeyScan(ch);
  };
}

[[noreturn]] void Finding(const char* what, const std::string& keys) {
  std::fprintf(stderr, "keystring_fuzz: %s\n  key string (%zu bytes):", what, keys.size());
  for (unsigned char ch : keys) std::fprintf(stderr, " %02X", ch);
  std::fprintf(stderr, "\n");
  std::abort();
}

template <typename Send>
Outcome Run(Send send) {
  try {
    return send() == nubric::SendResult::Sent ? Outcome::Completed : Outcome::RangeError;
  } catch (const EventCapReached&) {
    return Outcome::Capped;
  }
}

void CheckEveryKeyReleased(const FuzzKeyboard& fake, const std::string& keys) {
  int down[256] = {};
  for (const auto& event : fake.keyEvents) {
    if (event.release) {
      if (--down[event.vk] < 0) Finding("a key is released that is not down", keys);
    } else {
      ++down[event.vk];
    }
  }
  for (int count : down) {
    if (count != 0) Finding("a key is left down", keys);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned v = data[0] >> 1;
  const Setup setup{v < 95 ? static_cast<int>(0x20 + v) : -1};

  // An exact-size heap copy: ASan reports any read past the terminating NUL.
  std::size_t length = 0;
  while (1 + length < size && data[1 + length] != 0) ++length;
  const std::string keys(reinterpret_cast<const char*>(data + 1), length);
  const std::unique_ptr<char[]> text(new char[length + 1]);
  std::memcpy(text.get(), keys.data(), length);
  text[length] = '\0';
  const char* const begin = text.get();

  FuzzKeyboard whole;
  Configure(whole, setup);
  const Outcome wholeOutcome = Run([&] { return nubric::SendKeyString(whole, begin); });

  if (wholeOutcome != Outcome::Capped) CheckEveryKeyReleased(whole, keys);

  FuzzKeyboard counter;
  Configure(counter, setup);
  const nubric::KeyEventCount counted = nubric::CountKeyEvents(counter, begin);
  if (!counter.calls.empty()) Finding("CountKeyEvents sent something", keys);
  if (wholeOutcome == Outcome::Capped) {
    if (counted.events < kEventCap) Finding("CountKeyEvents came to less than the cap", keys);
  } else if (counted.events != whole.keyEvents.size() ||
             (counted.result == nubric::SendResult::Sent) != (wholeOutcome == Outcome::Completed)) {
    Finding("CountKeyEvents differs from what was sent", keys);
  }
  return 0;
}
