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
// The headings, the messages and "error:" are in the user's language.
// --map: the key map file as the program checks it at start in that mode (default: no option):
// for each button "# NAME (line N)" or "# NAME (built-in)" and the actions of one press while a
// window of the program NAME.exe is in front (default: a program the file does not name), then
// the message the program would show; exit status 1 when there is one.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "keymap/key_map.h"
#include "keymap/key_map_start_check.h"
#include "keystring/send_key_string.h"
#include "keystring/silent_keyboard.h"
#include "remap/key_table.h"
#include "tools/dump_platform.h"
#include "tools/dump_texts.h"

namespace nubric {
namespace {

const dump::DumpTexts& Texts() {
  return dump::DumpTextsFor(dump::UserInterfaceLanguage().UserLanguage());
}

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

// A directory opens as a file here; reading it fails with EISDIR.
FileStatus ReadWhole(const char* path, Text& bytes) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    if (errno == ENOENT) return FileStatus::Missing;
    return errno == EACCES ? FileStatus::AccessDenied : FileStatus::Unreadable;
  }
  char buffer[4096];
  FileStatus status = FileStatus::Read;
  while (status == FileStatus::Read) {
    const std::size_t read = std::fread(buffer, 1, sizeof buffer, file);
    if (!bytes.Append(std::string_view(buffer, read))) status = FileStatus::Unreadable;
    if (bytes.Size() > keymap::kMaxKeyMapFileBytes) status = FileStatus::TooLarge;
    if (read < sizeof buffer) {
      if (std::ferror(file))
        status = errno == EISDIR ? FileStatus::IsFolder : FileStatus::Unreadable;
      break;
    }
  }
  std::fclose(file);
  return status;
}

int DumpMap(const char* path, RemapMode mode, const char* programName) {
  Text bytes;
  const FileStatus status = ReadWhole(path, bytes);
  if (status == FileStatus::Missing) {
    Print(stderr, Texts().noSuchFile, dump::Utf8Path(path).c_str());
    return 2;
  }
  const nubric::Texts& texts = TextsFor(dump::UserInterfaceLanguage().UserLanguage());
  const std::string shownPath = dump::Utf8Path(path);
  if (status != FileStatus::Read) {
    dump::Write(stdout, keymap::FileFailureMessage(shownPath, status, true, texts).View());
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
  dump::Write(stdout, keymap::ProblemsMessage(shownPath, reading.problems, true, texts).View());
  dump::Write(stdout, "\n");
  return 1;
}

}  // namespace
}  // namespace nubric

int main(int argc, char** argv) {
  using nubric::RemapMode;
  if (argc == 2 && std::strcmp(argv[1], "--map") != 0) {
    nubric::PrintingKeyboard keyboard(nubric::dump::Layout());
    return nubric::Send(keyboard, {argv[1], 1}) ? 0 : 1;
  }
  if (argc < 3 || std::strcmp(argv[1], "--map") != 0) return nubric::Usage();
  RemapMode mode = RemapMode::Default;
  const char* program = "";
  bool modeGiven = false;
  bool programGiven = false;
  for (int i = 3; i < argc; i += 2) {
    if (i + 1 == argc) return nubric::Usage();
    if (std::strcmp(argv[i], "--mode") == 0 && !modeGiven) {
      const std::optional<RemapMode> named = nubric::keymap::FindMode(argv[i + 1]);
      if (!named || *named == RemapMode::Default) return nubric::Usage();
      mode = *named;
      modeGiven = true;
    } else if (std::strcmp(argv[i], "--program") == 0 && !programGiven &&
               nubric::keymap::IsProgramName(argv[i + 1])) {
      program = argv[i + 1];
      programGiven = true;
    } else {
      return nubric::Usage();
    }
  }
  return nubric::DumpMap(argv[2], mode, program);
}
