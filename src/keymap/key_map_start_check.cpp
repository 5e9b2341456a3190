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

constexpr std::string_view kHeading =
    "The key map file has problems. NUBRIC runs anyway; each problem says what is used "
    "instead.\n";
constexpr std::string_view kClosing = "Changes to the file take effect when it is saved.";
// What a message says of each kind of problem: what is wrong, then what is used instead. A % and
// a letter stand for a field of the problem (see AppendFormatted).
struct ProblemTexts {
  std::string_view whatIsWrong;
  std::string_view usedInstead;
};

constexpr std::string_view kLineIgnored = "The line is ignored.";
constexpr std::string_view kSectionIgnored = "The lines of this section are ignored.";
constexpr std::string_view kBuiltInInstead = "%e sends its built-in keys instead: %k";
// For a program's entry, in place of kBuiltInInstead.
constexpr std::string_view kModeInstead = "%e sends the mode's keys instead.";

// In the order of ProblemKind.
constexpr std::array<ProblemTexts, 12> kProblemTexts{{
    {"Unknown section \"[%n]\": the sections are [Default], [A], [B] and programs (name.exe).",
     kSectionIgnored},
    {"A section line must end with \"]\".", "The lines up to the next section are ignored."},
    {"The line comes before the first section ([Default], [A] or [B]).", kLineIgnored},
    {"The line is neither \"button = keys\", a [section] nor a comment (; or #).", kLineIgnored},
    {"Unknown button \"%n\": the buttons are VolumeDown, VolumeUp, Mute and Button255.",
     kLineIgnored},
    {"%e is given twice.", "Line %l counts; this line is ignored."},
    {"The keys contain a NUL character (a UTF-16 file needs its byte-order mark).",
     kBuiltInInstead},
    {"The character \"%c\" (%u) does not exist in the system's code page.", kBuiltInInstead},
    {"The keys are %b bytes long; at most %m are allowed.", kBuiltInInstead},
    {"The keyboard layout in use has no key for a character of these keys (範囲チェックエラー).",
     kBuiltInInstead},
    {"The keys send %v key events at each press; at most %x are allowed.", kBuiltInInstead},
    {"More than %p programs have sections.", kSectionIgnored},
}};
static_assert(kProblemTexts.size() == static_cast<std::size_t>(ProblemKind::TooManyPrograms) + 1);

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

// The format with the fields of the problem: %n its name, %e its entry ("Mute in [A]"), %c its
// character, %u that character's code point ("U+00E9"), %b the length of its key string, %m the
// longest length allowed, %l the line that counts, %k the built-in keys of its entry ("{DOWN}",
// or "{DOWN} 5 times" for a key string sent more than once), %v its key events at one press, %x
// the most allowed.
void AppendFormatted(Text& out, std::string_view format, const KeyMapProblem& problem,
                     const KeyTable& builtIns) {
  while (!format.empty()) {
    const std::size_t field = format.find('%');
    out.Append(Slice(format, 0, field));
    if (field == std::string_view::npos || field + 1 == format.size()) return;
    const EntryName entry = problem.entry.value_or(EntryName{});
    switch (format[field + 1]) {
      case 'n': out.Append(problem.name.View()); break;
      case 'e':
        out.Append(ButtonName(entry.button));
        out.Append(" in [");
        out.Append(entry.program == kNoProgram ? SectionName(entry.mode) : problem.name.View());
        out.Append("]");
        break;
      case 'p': AppendNumber(out, static_cast<std::uint32_t>(kMaxPrograms)); break;
      case 'c': out.Append(EncodeUtf8(problem.character).View()); break;
      case 'u':
        out.Append("U+");
        AppendNumber(out, static_cast<std::uint32_t>(problem.character), 16, 4);
        break;
      case 'b': AppendNumber(out, static_cast<std::uint32_t>(problem.keyStringBytes)); break;
      case 'm': AppendNumber(out, static_cast<std::uint32_t>(kMaxKeyStringBytes)); break;
      case 'l': AppendNumber(out, problem.countingLine); break;
      case 'v':
        // A 64-bit division would pull the run time's helper into the 32-bit program.
        if (problem.keyEvents > UINT32_MAX) out.Append("more than ");
        AppendNumber(out, static_cast<std::uint32_t>(
                              std::min<std::uint64_t>(problem.keyEvents, UINT32_MAX)));
        break;
      case 'x': AppendNumber(out, static_cast<std::uint32_t>(kMaxKeyEventsPerPress)); break;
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
  if (entry.program != kNoProgram) problem.name = reading.map.ProgramName(entry.program);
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

Text ProblemsMessage(std::string_view path, const KeyMapProblems& problems,
                     const KeyTable& builtIns) {
  Text out;
  if (problems.Empty()) return out;
  out.Append(kHeading);
  for (const KeyMapProblem& problem : problems.Kept()) {
    out.Append("\n");
    out.Append(path);
    out.Append(", line ");
    AppendNumber(out, problem.line);
    out.Append(":\n    ");
    out.Append(problem.lineText.View());
    out.Append("\n");
    const ProblemTexts& texts = kProblemTexts[static_cast<std::size_t>(problem.kind)];
    AppendFormatted(out, texts.whatIsWrong, problem, builtIns);
    out.Append("\n");
    const bool programEntry = problem.entry && problem.entry->program != kNoProgram;
    AppendFormatted(
        out,
        programEntry && texts.usedInstead == kBuiltInInstead ? kModeInstead : texts.usedInstead,
        problem, builtIns);
    out.Append("\n");
  }
  const std::size_t hidden = problems.Count() - problems.Kept().size();
  if (hidden != 0) {
    out.Append("\n");
    AppendNumber(out, static_cast<std::uint32_t>(hidden));
    out.Append(hidden == 1 ? " more problem is not shown.\n" : " more problems are not shown.\n");
  }
  out.Append("\n");
  out.Append(kClosing);
  return out;
}

Text FileFailureMessage(std::string_view path, FileStatus failure) {
  Text out;
  out.Append("The key map file cannot be read:\n");
  out.Append(path);
  out.Append("\n");
  switch (failure) {
    case FileStatus::AccessDenied: out.Append("Access is denied.\n"); break;
    case FileStatus::IsFolder: out.Append("It is a folder.\n"); break;
    case FileStatus::TooLarge:
      out.Append("It is larger than ");
      AppendNumber(out, static_cast<std::uint32_t>(kMaxKeyMapFileBytes / 1024));
      out.Append(" KiB.\n");
      break;
    case FileStatus::Read:
    case FileStatus::Missing:
    case FileStatus::Unreadable: break;
  }
  out.Append("NUBRIC runs with its built-in keys.");
  return out;
}

}  // namespace nubric::keymap
