#include "keymap/key_map_start_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "keymap/key_map_parser.h"
#include "keymap/unicode_text.h"
#include "keystring/send_key_string.h"
#include "keystring/silent_keyboard.h"
#include "text/text_slice.h"

namespace nubric::keymap {
namespace {

// What a message says of each kind of problem, in the order of ProblemKind: what is wrong, then,
// on a line of its own, what is used instead. A % and a letter stand for a field (see
// AppendFormatted).
constexpr std::array<const char*, 13> kProblemTexts{
    "Unknown section \"[%n]\": the sections are [Default], [A], [B] and programs (name.exe).\n%g",
    "A section line must end with \"]\".\nThe lines up to the next section are ignored.",
    "The line comes before the first section ([Default], [A] or [B]).\n%h",
    "The line is neither \"button = keys\", a [section] nor a comment (; or #).\n%h",
    "Unknown button \"%n\": the buttons are VolumeDown, VolumeUp, Mute and Button255.\n%h",
    "%e is given twice.\nLine %l counts; this line is ignored.",
    "The keys contain a NUL character (a UTF-16 file needs its byte-order mark).\n%f",
    "The character \"%c\" (%j) does not exist in the system's code page.\n%f",
    "The keys are %b bytes long; at most 256 are allowed.\n%f",
    "The keyboard layout in use has no key for a character of these keys (範囲チェックエラー).\n%f",
    "The keys send %m key events at each press; at most 1000 are allowed.\n%f",
    "More than 32 programs have sections.\n%g",
    "\"[%n]\" is too long for a file name.\n%g",
};
static_assert(kProblemTexts.size() == static_cast<std::size_t>(ProblemKind::NameTooLong) + 1);
static_assert(kMaxKeyStringBytes == 256 && kMaxKeyEventsPerPress == 1000 && kMaxPrograms == 32);

// Why a file could not be read, by FileStatus.
constexpr std::array<const char*, 7> kFailureTexts{
    "",
    "",
    "Access is denied.\n",
    "Another program has it open.\n",
    "It is a folder.\n",
    "It is larger than 64 KiB.\n",
    "",
};
static_assert(kFailureTexts.size() == static_cast<std::size_t>(FileStatus::Unreadable) + 1);
static_assert(kMaxKeyMapFileBytes == 64 * 1024);

// Digits of base 10 or 16, the latter upper case, at least minDigits of them.
void AppendNumber(Text& out, std::uint32_t number, std::uint32_t base = 10,
                  std::size_t minDigits = 1) {
  char digits[12];
  std::size_t count = 0;
  do {
    digits[count++] = "0123456789ABCDEF"[number % base];
    number /= base;
  } while (number != 0 || count < minDigits);
  while (count != 0) out.Append(digits[--count]);
}

// The format with the fields of the file's path and of the problem, each a % and a letter of a to
// n (a switch over a short range of letters is the smallest): %a the path, %b the length of its
// key string, %c its character, %d its line number, %e its entry ("Mute in [A]"), %i its line, %j
// its character's code point ("U+00E9"), %k the built-in keys of its entry ("{DOWN}", or "{DOWN} 5
// times" for a key string sent more than once), %l the line that counts, %m its key events at one
// press, %n its name; and what is used instead: %f the entry sends other keys, %g the lines of
// the section are ignored, %h the line is.
void AppendFormatted(Text& out, std::string_view format, std::string_view path,
                     const KeyMapProblem& problem, const KeyTable& builtIns) {
  while (!format.empty()) {
    const std::size_t field = format.find('%');
    out.Append(Slice(format, 0, field));
    if (field == std::string_view::npos || field + 1 == format.size()) return;
    const EntryName entry = problem.entry.value_or(EntryName{});
    switch (format[field + 1]) {
      case 'a': out.Append(path); break;
      case 'b': AppendNumber(out, static_cast<std::uint32_t>(problem.keyStringBytes)); break;
      case 'c': out.Append(EncodeUtf8(problem.character).View()); break;
      case 'd': AppendNumber(out, problem.line); break;
      case 'e':
        out.Append(ButtonName(entry.button));
        out.Append(" in [");
        out.Append(entry.program == kNoProgram ? SectionName(entry.mode) : problem.name.View());
        out.Append("]");
        break;
      case 'f':
        // A program's entry falls back on what the mode gives the button.
        AppendFormatted(out,
                        entry.program == kNoProgram ? "%e sends its built-in keys instead: %k"
                                                    : "%e sends the mode's keys instead.",
                        path, problem, builtIns);
        break;
      case 'g': out.Append("The lines of this section are ignored."); break;
      case 'h': out.Append("The line is ignored."); break;
      case 'i': out.Append(problem.lineText.View()); break;
      case 'j':
        out.Append("U+");
        AppendNumber(out, static_cast<std::uint32_t>(problem.character), 16, 4);
        break;
      case 'k': {
        const KeyAction& action = builtIns.Action(entry.mode, entry.button);
        out.Append(action.keys);
        if (action.sends > 1) {
          out.Append(" ");
          AppendNumber(out, static_cast<std::uint32_t>(action.sends));
          out.Append(" times");
        }
        break;
      }
      case 'l': AppendNumber(out, problem.countingLine); break;
      case 'm':
        // A 64-bit division would pull the run time's helper into the 32-bit program.
        if (problem.keyEvents > UINT32_MAX) out.Append("more than ");
        AppendNumber(out, static_cast<std::uint32_t>(
                              std::min<std::uint64_t>(problem.keyEvents, UINT32_MAX)));
        break;
      case 'n': out.Append(problem.name.View()); break;
    }
    format = Slice(format, field + 2);
  }
}

}  // namespace

void RejectEntry(KeyMapReading& reading, const EntryName& entry, ProblemKind kind,
                 std::uint64_t keyEvents) {
  std::optional<KeyMapEntry>& rejected = reading.map.Entry(entry);
  KeyMapProblem problem{.kind = kind,
                        .line = rejected->line,
                        .lineText = rejected->lineText,
                        .keyEvents = keyEvents,
                        .entry = entry};
  if (entry.program != kNoProgram) problem.name = reading.map.ProgramShownName(entry.program);
  reading.problems.Add(problem);
  rejected.reset();
}

// The count comes first: the dry run of a key string with a huge count would itself take as long
// as its sending, 21 s for "{DOWN 2147483647}".
KeyMapReading CheckKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage,
                          KeyboardLayout& layout, RemapMode mode) {
  KeyMapReading reading = ReadKeyMap(fileBytes, codePage);
  ForEachKeyStringOfMode(reading, mode, [&](const EntryName& name, const KeyString& keys) {
    const std::uint64_t keyEvents = CountKeyEvents(layout, keys.CStr()).events;
    if (keyEvents > kMaxKeyEventsPerPress) {
      RejectEntry(reading, name, ProblemKind::TooManyKeyEvents, keyEvents);
    }
  });
  SilentKeyboard dryRun(layout);
  DryRunMode(reading, mode, [&dryRun](const KeyString& keys) {
    return SendKeyString(dryRun, keys.CStr()) == SendResult::Sent;
  });
  return reading;
}

// A file not applied has no use for what would be used instead: its line is left out.
Text ProblemsMessage(std::string_view path, const KeyMapProblems& problems,
                     const KeyTable& builtIns, bool applied) {
  Text out;
  if (problems.Empty()) return out;
  // At start the entries in order apply; a file saved later applies whole or not at all.
  out.Append("The key map file has problems. ");
  out.Append(applied ? "NUBRIC runs anyway; each problem says what is used instead.\n"
                     : "The keys from before stay until it is saved without problems.\n");
  for (const KeyMapProblem& problem : problems.Kept()) {
    std::string_view texts = kProblemTexts[static_cast<std::size_t>(problem.kind)];
    if (!applied) texts = Slice(texts, 0, texts.find('\n'));
    AppendFormatted(out, "\n%a, line %d:\n    %i\n", path, problem, builtIns);
    AppendFormatted(out, texts, path, problem, builtIns);
    out.Append("\n");
  }
  const std::size_t hidden = problems.Count() - problems.Kept().size();
  if (hidden != 0) {
    out.Append("\n");
    AppendNumber(out, static_cast<std::uint32_t>(hidden));
    out.Append(hidden == 1 ? " more problem is not shown.\n" : " more problems are not shown.\n");
  }
  if (applied) out.Append("\nChanges to the file take effect when it is saved.");
  return out;
}

Text FileFailureMessage(std::string_view path, FileStatus failure, bool atStart) {
  Text out;
  out.Append("The key map file cannot be read:\n");
  out.Append(path);
  out.Append("\n");
  out.Append(kFailureTexts[static_cast<std::size_t>(failure)]);
  out.Append(atStart ? "NUBRIC runs with its built-in keys."
                     : "The keys from before stay until it is saved again.");
  return out;
}

}  // namespace nubric::keymap
