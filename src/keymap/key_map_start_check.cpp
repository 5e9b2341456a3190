#include "keymap/key_map_start_check.h"

#include <algorithm>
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
void AppendNumber(std::string& out, std::uint32_t number, std::uint32_t base = 10,
                  std::size_t minDigits = 1) {
  char digits[12];
  std::size_t count = 0;
  do {
    digits[count++] = "0123456789ABCDEF"[number % base];
    number /= base;
  } while (number != 0 || count < minDigits);
  while (count != 0) out += digits[--count];
}

// "U+00E9".
void AppendCodePointName(std::string& out, char32_t codePoint) {
  out += "U+";
  AppendNumber(out, static_cast<std::uint32_t>(codePoint), 16, 4);
}

void AppendEntryName(std::string& out, EntryName entry) {
  out += ButtonName(entry.button);
  out += " in [";
  out += SectionName(entry.mode);
  out += "]";
}

void AppendWhatIsWrong(std::string& out, const KeyMapProblem& problem) {
  switch (problem.kind) {
    case ProblemKind::UnknownSection:
      out += "Unknown section \"[";
      out += problem.name;
      out += "]\": the sections are [Default], [A] and [B].";
      break;
    case ProblemKind::UnclosedSection: out += "A section line must end with \"]\"."; break;
    case ProblemKind::EntryBeforeSection:
      out += "The line comes before the first section ([Default], [A] or [B]).";
      break;
    case ProblemKind::NotAnEntry:
      out += "The line is neither \"button = keys\", a [section] nor a comment (; or #).";
      break;
    case ProblemKind::UnknownButton:
      out += "Unknown button \"";
      out += problem.name;
      out += "\": the buttons are VolumeDown, VolumeUp, Mute and Button255.";
      break;
    case ProblemKind::RepeatedButton:
      AppendEntryName(out, *problem.entry);
      out += " is given twice.";
      break;
    case ProblemKind::NulCharacter:
      out += "The keys contain a NUL character (a UTF-16 file needs its byte-order mark).";
      break;
    case ProblemKind::CharacterNotInCodePage:
      out += "The character \"";
      AppendUtf8(out, problem.character);
      out += "\" (";
      AppendCodePointName(out, problem.character);
      out += ") does not exist in the system's code page.";
      break;
    case ProblemKind::TooLong:
      out += "The keys are ";
      AppendNumber(out, static_cast<std::uint32_t>(problem.keyStringBytes));
      out += " bytes long; at most ";
      AppendNumber(out, static_cast<std::uint32_t>(kMaxKeyStringBytes));
      out += " are allowed.";
      break;
    case ProblemKind::RangeError:
      out +=
          "The keyboard layout in use has no key for a character of these keys "
          "(範囲チェックエラー).";
      break;
  }
}

// "{DOWN}", or "{DOWN} 5 times" for a key string sent more than once.
void AppendBuiltIn(std::string& out, const KeyAction& action) {
  out += action.keys;
  if (action.sends > 1) {
    out += " ";
    AppendNumber(out, static_cast<std::uint32_t>(action.sends));
    out += " times";
  }
}

void AppendWhatIsUsedInstead(std::string& out, const KeyMapProblem& problem,
                             const KeyTable& builtIns) {
  switch (problem.kind) {
    case ProblemKind::UnknownSection: out += kSectionIgnored; break;
    case ProblemKind::UnclosedSection: out += kLinesToNextSectionIgnored; break;
    case ProblemKind::EntryBeforeSection:
    case ProblemKind::NotAnEntry:
    case ProblemKind::UnknownButton: out += kLineIgnored; break;
    case ProblemKind::RepeatedButton:
      out += "Line ";
      AppendNumber(out, problem.countingLine);
      out += " counts; this line is ignored.";
      break;
    case ProblemKind::NulCharacter:
    case ProblemKind::CharacterNotInCodePage:
    case ProblemKind::TooLong:
    case ProblemKind::RangeError: {
      const EntryName entry = *problem.entry;
      AppendEntryName(out, entry);
      out += " sends its built-in keys instead: ";
      AppendBuiltIn(out, builtIns.Action(entry.mode, entry.button));
      break;
    }
  }
}

}  // namespace

void RejectForRangeError(KeyMapReading& reading, RemapMode mode, Button button) {
  std::optional<KeyMapEntry>& entry = reading.map.Entry(mode, button);
  KeyMapProblem problem{.kind = ProblemKind::RangeError,
                        .line = entry->line,
                        .lineText = std::move(entry->lineText),
                        .entry = EntryName{mode, button}};
  entry.reset();
  const auto after = std::upper_bound(
      reading.problems.begin(), reading.problems.end(), problem.line,
      [](std::uint32_t line, const KeyMapProblem& other) { return line < other.line; });
  reading.problems.insert(after, std::move(problem));
}

KeyMapReading CheckKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage,
                          Keyboard& layout, RemapMode mode) {
  KeyMapReading reading = ReadKeyMap(fileBytes, codePage);
  DryRunKeyboard dryRun(layout);
  DryRunMode(reading, mode, [&dryRun](const std::string& keys) {
    return SendKeyString(dryRun, keys.c_str()) == SendResult::Sent;
  });
  return reading;
}

std::string ProblemsMessage(std::string_view path, const std::vector<KeyMapProblem>& problems,
                            const KeyTable& builtIns) {
  if (problems.empty()) return {};
  std::string out(kHeading);
  const std::size_t shown = std::min(problems.size(), kMaxShownProblems);
  for (std::size_t i = 0; i < shown; ++i) {
    const KeyMapProblem& problem = problems[i];
    out += "\n";
    out += path;
    out += ", line ";
    AppendNumber(out, problem.line);
    out += ":\n    ";
    out += problem.lineText;
    out += "\n";
    AppendWhatIsWrong(out, problem);
    out += "\n";
    AppendWhatIsUsedInstead(out, problem, builtIns);
    out += "\n";
  }
  if (problems.size() > shown) {
    out += "\n";
    AppendNumber(out, static_cast<std::uint32_t>(problems.size() - shown));
    out += problems.size() - shown == 1 ? " more problem is not shown.\n"
                                        : " more problems are not shown.\n";
  }
  out += "\n";
  out += kClosing;
  return out;
}

std::string FileFailureMessage(std::string_view path, FileStatus failure) {
  std::string out = "The key map file cannot be read:\n";
  out += path;
  out += "\n";
  switch (failure) {
    case FileStatus::AccessDenied: out += "Access is denied.\n"; break;
    case FileStatus::IsFolder: out += "It is a folder.\n"; break;
    case FileStatus::TooLarge:
      out += "It is larger than ";
      AppendNumber(out, static_cast<std::uint32_t>(kMaxKeyMapFileBytes / 1024));
      out += " KiB.\n";
      break;
    case FileStatus::Read:
    case FileStatus::Missing:
    case FileStatus::Unreadable: break;
  }
  out += "NUBRIC runs with its built-in keys.";
  return out;
}

}  // namespace nubric::keymap
