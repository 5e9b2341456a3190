#include "keymap/key_map_start_check.h"

#include <cstdint>
#include <utility>

#include "keymap/key_map_parser.h"
#include "keymap/unicode_text.h"
#include "keystring/dry_run_keyboard.h"
#include "keystring/send_key_string.h"

namespace nubric::keymap {
namespace {

constexpr std::string_view kHeading =
    "The key map file has problems. NUBRIC runs anyway; each problem says what is used "
    "instead.\n";
constexpr std::string_view kClosing = "Changes to the file take effect when NUBRIC starts next.";
constexpr std::string_view kLineIgnored = "The line is ignored.";
constexpr std::string_view kSectionIgnored = "The lines of this section are ignored.";
constexpr std::string_view kLinesToNextSectionIgnored =
    "The lines up to the next section are ignored.";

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

// "U+00E9".
void AppendCodePointName(Text& out, char32_t codePoint) {
  out.Append("U+");
  AppendNumber(out, static_cast<std::uint32_t>(codePoint), 16, 4);
}

void AppendEntryName(Text& out, EntryName entry) {
  out.Append(ButtonName(entry.button));
  out.Append(" in [");
  out.Append(SectionName(entry.mode));
  out.Append("]");
}

void AppendWhatIsWrong(Text& out, const KeyMapProblem& problem) {
  switch (problem.kind) {
    case ProblemKind::UnknownSection:
      out.Append("Unknown section \"[");
      out.Append(problem.name.View());
      out.Append("]\": the sections are [Default], [A] and [B].");
      break;
    case ProblemKind::UnclosedSection: out.Append("A section line must end with \"]\"."); break;
    case ProblemKind::EntryBeforeSection:
      out.Append("The line comes before the first section ([Default], [A] or [B]).");
      break;
    case ProblemKind::NotAnEntry:
      out.Append("The line is neither \"button = keys\", a [section] nor a comment (; or #).");
      break;
    case ProblemKind::UnknownButton:
      out.Append("Unknown button \"");
      out.Append(problem.name.View());
      out.Append("\": the buttons are VolumeDown, VolumeUp, Mute and Button255.");
      break;
    case ProblemKind::RepeatedButton:
      AppendEntryName(out, *problem.entry);
      out.Append(" is given twice.");
      break;
    case ProblemKind::NulCharacter:
      out.Append("The keys contain a NUL character (a UTF-16 file needs its byte-order mark).");
      break;
    case ProblemKind::CharacterNotInCodePage:
      out.Append("The character \"");
      out.Append(EncodeUtf8(problem.character).View());
      out.Append("\" (");
      AppendCodePointName(out, problem.character);
      out.Append(") does not exist in the system's code page.");
      break;
    case ProblemKind::TooLong:
      out.Append("The keys are ");
      AppendNumber(out, static_cast<std::uint32_t>(problem.keyStringBytes));
      out.Append(" bytes long; at most ");
      AppendNumber(out, static_cast<std::uint32_t>(kMaxKeyStringBytes));
      out.Append(" are allowed.");
      break;
    case ProblemKind::RangeError:
      out.Append(
          "The keyboard layout in use has no key for a character of these keys "
          "(範囲チェックエラー).");
      break;
  }
}

// "{DOWN}", or "{DOWN} 5 times" for a key string sent more than once.
void AppendBuiltIn(Text& out, const KeyAction& action) {
  out.Append(action.keys);
  if (action.sends > 1) {
    out.Append(" ");
    AppendNumber(out, static_cast<std::uint32_t>(action.sends));
    out.Append(" times");
  }
}

void AppendWhatIsUsedInstead(Text& out, const KeyMapProblem& problem, const KeyTable& builtIns) {
  switch (problem.kind) {
    case ProblemKind::UnknownSection: out.Append(kSectionIgnored); break;
    case ProblemKind::UnclosedSection: out.Append(kLinesToNextSectionIgnored); break;
    case ProblemKind::EntryBeforeSection:
    case ProblemKind::NotAnEntry:
    case ProblemKind::UnknownButton: out.Append(kLineIgnored); break;
    case ProblemKind::RepeatedButton:
      out.Append("Line ");
      AppendNumber(out, problem.countingLine);
      out.Append(" counts; this line is ignored.");
      break;
    case ProblemKind::NulCharacter:
    case ProblemKind::CharacterNotInCodePage:
    case ProblemKind::TooLong:
    case ProblemKind::RangeError: {
      const EntryName entry = *problem.entry;
      AppendEntryName(out, entry);
      out.Append(" sends its built-in keys instead: ");
      AppendBuiltIn(out, builtIns.Action(entry.mode, entry.button));
      break;
    }
  }
}

}  // namespace

void RejectForRangeError(KeyMapReading& reading, RemapMode mode, Button button) {
  std::optional<KeyMapEntry>& entry = reading.map.Entry(mode, button);
  reading.problems.Add(KeyMapProblem{.kind = ProblemKind::RangeError,
                                     .line = entry->line,
                                     .lineText = entry->lineText,
                                     .entry = EntryName{mode, button}});
  entry.reset();
}

KeyMapReading CheckKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage,
                          Keyboard& layout, RemapMode mode) {
  KeyMapReading reading = ReadKeyMap(fileBytes, codePage);
  DryRunKeyboard dryRun(layout);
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
    AppendWhatIsWrong(out, problem);
    out.Append("\n");
    AppendWhatIsUsedInstead(out, problem, builtIns);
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
