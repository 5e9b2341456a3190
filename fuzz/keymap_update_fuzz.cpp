// libFuzzer target of the key map file's update: the input's first bytes choose up to four
// changes (their kind, section, button, choice and key string from short lists), the rest is the
// file, read with the stand-in of code page 932.
//
// After every input, besides the sanitizers, the target checks that
//   - no changes give the file's bytes back as they are (a file whose bytes are no character of
//     its encoding, or one too large, is refused instead);
//   - an update gives bytes or an error, never both, and the error names a change or none;
//   - changes without a removal give the same bytes again when applied to their own result.
// A finding prints the reason and the input and aborts, which libFuzzer reports as a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fake/fake_ansi_code_page.h"
#include "keymap/key_map_update.h"

namespace nubric::keymap {
namespace {

std::string_view input;

[[noreturn]] void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\ninput (%zu bytes):", what, input.size());
  for (const char byte : input) std::fprintf(stderr, " %02X", static_cast<unsigned char>(byte));
  std::fprintf(stderr, "\n");
  std::abort();
}

constexpr std::string_view kPrograms[] = {
    "", "", "reader.exe", "READER.EXE", "new.exe", "\xEF\xBD\x81.exe", "x"};
constexpr std::string_view kKeys[] = {"{PGDN}",       "a", "", " a", "\xE3\x81\x82", "\xC3\xA9",
                                      "a\r\nMute = b"};

KeyMapChange ChangeOf(std::uint8_t a, std::uint8_t b) {
  KeyMapChange change;
  change.kind = a % 8 == 0   ? ChangeKind::RemoveProgram
                : a % 8 == 1 ? ChangeKind::AddProgram
                             : ChangeKind::SetButton;
  change.program = kPrograms[(a >> 3) % std::size(kPrograms)];
  change.mode = kRemapModes[b % kRemapModes.size()];
  change.button = kButtons[(b >> 2) % kButtons.size()];
  change.choice = static_cast<KeyChoice>((b >> 4) % 3);
  change.keys = kKeys[(b >> 6) + (a >> 6) % 4 < std::size(kKeys) ? (b >> 6) + (a >> 6) % 4 : 0];
  return change;
}

void CheckOutcome(const KeyMapUpdate& update, std::size_t changes) {
  if (update.error != UpdateError::None && !update.bytes.Empty()) Finding("bytes with an error");
  if (update.change != kNoChange && update.change >= changes) Finding("no such change");
}

}  // namespace
}  // namespace nubric::keymap

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nubric::keymap;
  input = std::string_view(reinterpret_cast<const char*>(data), size);
  if (size == 0) return 0;
  const std::size_t count = std::min<std::size_t>(data[0] % 5, (size - 1) / 2);
  std::vector<KeyMapChange> changes;
  bool removes = false;
  for (std::size_t i = 0; i < count; ++i) {
    changes.push_back(ChangeOf(data[1 + 2 * i], data[2 + 2 * i]));
    removes |= changes.back().kind == ChangeKind::RemoveProgram;
  }
  const std::string_view file = input.substr(1 + 2 * count);
  const FakeAnsiCodePage codePage;

  const KeyMapUpdate same = UpdateKeyMap(file, {}, codePage);
  CheckOutcome(same, 0);
  if (same.error == UpdateError::None && same.bytes.View() != file) {
    Finding("no changes changed the file");
  }
  // A file the reader does not take whole (longer than it reads) is too large written again.
  if (same.error != UpdateError::None && same.error != UpdateError::IllFormedFile &&
      same.error != UpdateError::TooLarge) {
    Finding("no changes refused");
  }

  const KeyMapUpdate update = UpdateKeyMap(file, changes, codePage);
  CheckOutcome(update, changes.size());
  if (update.error != UpdateError::None || removes) return 0;
  const KeyMapUpdate again = UpdateKeyMap(update.bytes.View(), changes, codePage);
  if (again.error != UpdateError::None) Finding("the changes refused on their own result");
  if (again.bytes.View() != update.bytes.View()) Finding("the changes changed their own result");
  return 0;
}
