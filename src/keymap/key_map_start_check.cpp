#include "keymap/key_map_start_check.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "keymap/unicode_text.h"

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

void AppendNumber(std::string& out, std::uint64_t number) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, number);
  out.append(digits, result.ptr);
}

// "U+00E9": at least four upper-case hexadecimal digits.
void AppendCodePointName(std::string& out, char32_t codePoint) {
  char digits[12];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(codePoint), 16);
  const std::string_view hex(digits, static_cast<std::size_t>(result.ptr - digits));
  out += "U+";
  out.append(hex.size() < 4 ? 4 - hex.size() : 0, '0');
  for (const char ch : hex) out += ch >= 'a' && ch <= 'f' ? static_cast<char>(ch - 0x20) : ch;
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
      AppendNumber(out, problem.keyStringBytes);
      out += " bytes long; at most ";
      AppendNumber(out, kMaxKeyStringBytes);
      out += " are allowed.";
      break;
    case ProblemKind::RangeError:
      out +=
          "The keyboard layout in use has no key for a character of these keys "
          "(範囲チェックエラー).";
      break;
  }
}

void AppendWhatIsUsedInstead(std::string& out, const KeyMapProblem& problem,
                             const BuiltInKeyStrings& builtIns) {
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
      out += builtIns[static_cast<std::size_t>(entry.mode)][static_cast<std::size_t>(entry.button)];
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

std::string ProblemsMessage(std::string_view path, const std::vector<KeyMapProblem>& problems,
                            const BuiltInKeyStrings& builtIns) {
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
    AppendNumber(out, problems.size() - shown);
    out += problems.size() - shown == 1 ? " more problem is not shown.\n"
                                        : " more problems are not shown.\n";
  }
  out += "\n";
  out += kClosing;
  return out;
}

std::string FileFailureMessage(std::string_view path, FileFailure failure) {
  std::string out = "The key map file cannot be read:\n";
  out += path;
  out += "\n";
  switch (failure) {
    case FileFailure::AccessDenied: out += "Access is denied.\n"; break;
    case FileFailure::IsFolder: out += "It is a folder.\n"; break;
    case FileFailure::TooLarge:
      out += "It is larger than ";
      AppendNumber(out, kMaxKeyMapFileBytes / 1024);
      out += " KiB.\n";
      break;
    case FileFailure::Unreadable: break;
  }
  out += "NUBRIC runs with its built-in keys.";
  return out;
}

}  // namespace nubric::keymap
