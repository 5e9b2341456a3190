#include "keymap/key_map_start_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "keymap/check_layout.h"
#include "keymap/key_map_parser.h"
#include "keymap/unicode_text.h"
#include "text/append_number.h"
#include "text/text_slice.h"

namespace nubric::keymap {
namespace {

static_assert(std::tuple_size_v<decltype(Texts::problems)> ==
              static_cast<std::size_t>(ProblemKind::NameTooLong) + 1);
static_assert(std::tuple_size_v<decltype(Texts::failures)> ==
              static_cast<std::size_t>(FileStatus::TooLarge) -
                  static_cast<std::size_t>(FileStatus::AccessDenied) + 1);
static_assert(kMaxKeyStringBytes == 256 && kMaxKeyEventsPerPress == 1000 && kMaxPrograms == 32);
static_assert(kMaxKeyMapFileBytes == 64 * 1024);

// The format with the fields of the file's path and of the problem, each a % and a letter of a to
// p (a switch over a short range of letters is the smallest): %a the path, %b the length of its
// key string, %c its character, %d its line number, %e its entry ("Mute in [A]"), %i its line, %j
// its character's code point ("U+00E9"), %k the built-in keys of its entry ("{DOWN}", or "{DOWN} 5
// times" for a key string sent more than once), %l the line that counts, %m its key events at one
// press, %n its name, %o its entry's button, %p its entry's section; and what is used instead: %f
// the entry sends other keys, %g the lines of the section are ignored, %h the line is.
void AppendFormatted(Text& out, std::string_view format, std::string_view path,
                     const KeyMapProblem& problem, const Texts& texts) {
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
      case 'e': AppendFormatted(out, texts.entry, path, problem, texts); break;
      case 'f':
        // A program's entry falls back on what the mode gives the button.
        AppendFormatted(out, entry.program == kNoProgram ? texts.sendsBuiltIn : texts.sendsModes,
                        path, problem, texts);
        break;
      case 'g': out.Append(texts.sectionIgnored); break;
      case 'h': out.Append(texts.lineIgnored); break;
      case 'i': out.Append(problem.lineText.View()); break;
      case 'j':
        out.Append("U+");
        AppendNumber(out, static_cast<std::uint32_t>(problem.character), 16, 4);
        break;
      case 'k': {
        const KeyAction& action = KeyTable::BuiltInAction(entry.mode, entry.button);
        out.Append(action.keys);
        if (action.sends > 1) {
          out.Append(texts.timesBefore);
          AppendNumber(out, static_cast<std::uint32_t>(action.sends));
          out.Append(texts.timesAfter);
        }
        break;
      }
      case 'l': AppendNumber(out, problem.countingLine); break;
      case 'm': {
        // A 64-bit division would pull the run time's helper into the 32-bit program.
        const bool beyond = problem.keyEvents > UINT32_MAX;
        if (beyond) out.Append(texts.moreThanBefore);
        AppendNumber(out, static_cast<std::uint32_t>(
                              std::min<std::uint64_t>(problem.keyEvents, UINT32_MAX)));
        if (beyond) out.Append(texts.moreThanAfter);
        break;
      }
      case 'n': out.Append(problem.name.View()); break;
      case 'o': out.Append(ButtonName(entry.button)); break;
      case 'p':
        out.Append(entry.program == kNoProgram ? SectionName(entry.mode) : problem.name.View());
        break;
    }
    format = Slice(format, field + 2);
  }
}

}  // namespace

void RejectEntry(KeyMapReading& reading, const EntryName& entry, ProblemKind kind,
                 std::uint64_t keyEvents) {
  const KeyEntry& rejected = reading.table.Entry(entry);
  KeyMapProblem problem{.kind = kind,
                        .line = rejected.line,
                        .lineText = ShownText(rejected.lineText.View()),
                        .keyEvents = keyEvents,
                        .entry = entry};
  if (entry.program != kNoProgram) {
    problem.name = ToShownText(reading.table.ProgramName(entry.program));
  }
  reading.problems.Add(problem);
  reading.table.RemoveEntry(entry);
}

// The count of key events multiplies each repeat count instead of repeating it, so one walk of a
// key string is quick whatever its counts ("{DOWN 2147483647}" as "{DOWN}") and tells both its
// count and whether it stops at a range error.
KeyMapReading CheckKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage,
                          KeyboardLayout& layout, RemapMode mode) {
  KeyMapReading reading = ReadKeyMap(fileBytes, codePage);
  CheckLayout answers(layout);
  DryRunMode(reading, mode,
             [&answers](const Text& keys) { return CountKeyEvents(answers, keys.CStr()); });
  return reading;
}

// A file not applied has no use for what would be used instead: its line is left out.
Text ProblemsMessage(std::string_view path, const KeyMapProblems& problems, bool applied,
                     const Texts& texts) {
  Text out;
  if (problems.Empty()) return out;
  // At start the entries in order apply; a file saved later applies whole or not at all.
  out.Append(applied ? texts.problemsApplied : texts.problemsRejected);
  for (const KeyMapProblem& problem : problems.Kept()) {
    std::string_view format = texts.problems[static_cast<std::size_t>(problem.kind)];
    if (!applied) format = Slice(format, 0, format.find('\n'));
    AppendFormatted(out, texts.problemLine, path, problem, texts);
    AppendFormatted(out, format, path, problem, texts);
    out.Append("\n");
  }
  const std::size_t hidden = problems.Count() - problems.Kept().size();
  if (hidden != 0) {
    out.Append(texts.hiddenBefore);
    AppendNumber(out, static_cast<std::uint32_t>(hidden));
    out.Append(hidden == 1 ? texts.hiddenOne : texts.hiddenMany);
  }
  if (applied) out.Append(texts.changesApply);
  return out;
}

Text ProblemReason(const KeyMapProblem& problem, const Texts& texts) {
  Text out;
  const std::string_view format = texts.problems[static_cast<std::size_t>(problem.kind)];
  AppendFormatted(out, Slice(format, 0, format.find('\n')), "", problem, texts);
  return out;
}

// Failures without a reason of their own (Unreadable) give none.
Text FileFailureMessage(std::string_view path, FileStatus failure, bool atStart,
                        const Texts& texts) {
  Text out;
  out.Append(texts.cannotRead);
  out.Append(path);
  out.Append("\n");
  const std::size_t reason =
      static_cast<std::size_t>(failure) - static_cast<std::size_t>(FileStatus::AccessDenied);
  if (reason < texts.failures.size()) out.Append(texts.failures[reason]);
  out.Append(atStart ? texts.builtInKeys : texts.keysFromBefore);
  return out;
}

}  // namespace nubric::keymap
