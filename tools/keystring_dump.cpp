// keystring-dump: a dry run of the key-string sender that prints what it would send and sends
// nothing. The host build types on a US layout with the lead bytes of code page 932; the Windows
// build on the layout and code page in force.
//
//   keystring-dump KEYS
//   keystring-dump --map FILE [--mode A|B] [--program NAME.exe]
//
// KEYS: one line per synthesized action:
//   down N / up N   press / release of virtual-key code N
//   char L T        a double-byte character posted as two WM_CHAR (lead and trail byte)
//   error: TEXT     the range error, after what was sent before it (exit status 1)
// A key string longer than a value of the key map may be (256 bytes) is refused (exit status 3):
// the sender reads a sign or a group within another by recursion, and some 32,000 of them would
// overflow the stack. The headings, the messages and "error:" are in the user's language.
// --map: the key map file as the program checks it at start in that mode (default: no option):
// for each button "# NAME (line N)" or "# NAME (built-in)" and the actions of one press while a
// window of the program NAME.exe is in front (default: a program the file does not name), then
// the message the program would show; exit status 1 when there is one. The file is read as the
// program reads it, and a file that cannot be read gives its message with the same reason.
// Exit status 2: the usage, a file not found, a key string with a character the code page lacks.
#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/key_map.h"
#include "keymap/key_map_start_check.h"
#include "keymap/unicode_text.h"
#include "keystring/send_key_string.h"
#include "keystring/silent_keyboard.h"
#include "remap/key_table.h"
#include "tools/dump_platform.h"
#include "tools/dump_texts.h"

namespace nubric {
namespace {

const dump::DumpTexts& Texts() { return dump::DumpTextsFor(dump::UserInterfaceLanguage()); }

// A line of the dump, through the platform's output; longer ones are cut.
[[gnu::format(printf, 2, 3)]] void Print(std::FILE* stream, const char* format, ...) {
  char line[1024];
  std::va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  if (length > 0) {
    dump::Write(stream, std::string_view(
                            line, std::min(static_cast<std::size_t>(length), sizeof line - 1)));
  }
}

// Prints instead of sending; the layout's answers come from the platform. A double-byte
// character is printed as if its application were always reachable.
class PrintingKeyboard final : public SilentKeyboard {
 public:
  using SilentKeyboard::SilentKeyboard;

  void SendKeyEvent(const KeyEvent& event) override {
    Print(stdout, "%s %u\n", event.release ? "up" : "down", static_cast<unsigned>(event.vk));
  }
  void TypeDoubleByteCharacter(std::uint8_t lead, std::uint8_t trail) override {
    Print(stdout, "char %u %u\n", static_cast<unsigned>(lead), static_cast<unsigned>(trail));
  }
};

int Usage() {
  dump::Write(stderr, Texts().usage);
  return 2;
}

bool Send(PrintingKeyboard& keyboard, const KeyAction& action) {
  if (SendKeyAction(keyboard, action) == SendResult::Sent) return true;
  Print(stdout, Texts().error, kRangeErrorText);
  return false;
}

// keys: UTF-8, as the command line gives it.
int DumpKeys(const std::string& argument) {
  std::string keys;
  char32_t missing = 0;
  if (!dump::InCodePage(argument, keys, missing)) {
    const keymap::CharacterCode character = keymap::EncodeUtf8(missing);
    Print(stderr, Texts().notInCodePage, static_cast<int>(character.size), character.bytes.data(),
          static_cast<unsigned>(missing));
    return 2;
  }
  if (keys.size() > keymap::kMaxKeyStringBytes) {
    Print(stderr, Texts().tooLong, keys.size());
    return 3;
  }
  PrintingKeyboard keyboard(dump::Layout());
  return Send(keyboard, {keys.c_str(), 1}) ? 0 : 1;
}

int DumpMap(const std::string& path, RemapMode mode, const std::string& programName) {
  Text bytes;
  const FileStatus status = dump::ReadKeyMapFile(path, bytes);
  if (status == FileStatus::Missing) {
    Print(stderr, Texts().noSuchFile, path.c_str());
    return 2;
  }
  const nubric::Texts& texts = TextsFor(dump::UserInterfaceLanguage());
  if (status != FileStatus::Read) {
    dump::Write(stdout, keymap::FileFailureMessage(path, status, true, texts).View());
    dump::Write(stdout, "\n");
    return 1;
  }
  const keymap::KeyMapReading reading =
      keymap::CheckKeyMap(bytes.View(), dump::CodePage(), dump::Layout(), mode);
  const KeyTable& table = reading.table;
  const int program = table.FindProgram(programName);
  PrintingKeyboard keyboard(dump::Layout());
  for (const Button button : kButtons) {
    const std::string_view name = keymap::ButtonName(button);
    const int length = static_cast<int>(name.size());
    if (const KeyEntry* entry = table.EntryInForce(mode, button, program)) {
      Print(stdout, Texts().lineHeading, length, name.data(), static_cast<unsigned>(entry->line));
    } else {
      Print(stdout, Texts().builtInHeading, length, name.data());
    }
    Send(keyboard, table.Action(mode, button, program));
  }
  if (reading.problems.Empty()) return 0;
  dump::Write(stdout, "\n");
  dump::Write(stdout, keymap::ProblemsMessage(path, reading.problems, true, texts).View());
  dump::Write(stdout, "\n");
  return 1;
}

}  // namespace
}  // namespace nubric

int main(int argc, char** argv) {
  using nubric::RemapMode;
  const std::vector<std::string> arguments = nubric::dump::Arguments(argc, argv);
  const std::size_t count = arguments.size();
  if (count == 1 && arguments[0] != "--map") return nubric::DumpKeys(arguments[0]);
  if (count < 2 || arguments[0] != "--map") return nubric::Usage();
  RemapMode mode = RemapMode::Default;
  std::string program;
  bool modeGiven = false;
  bool programGiven = false;
  for (std::size_t i = 2; i < count; i += 2) {
    if (i + 1 == count) return nubric::Usage();
    if (arguments[i] == "--mode" && !modeGiven) {
      const std::optional<RemapMode> named = nubric::keymap::FindMode(arguments[i + 1]);
      if (!named || *named == RemapMode::Default) return nubric::Usage();
      mode = *named;
      modeGiven = true;
    } else if (arguments[i] == "--program" && !programGiven &&
               nubric::keymap::IsProgramName(arguments[i + 1])) {
      program = arguments[i + 1];
      programGiven = true;
    } else {
      return nubric::Usage();
    }
  }
  return nubric::DumpMap(arguments[1], mode, program);
}
