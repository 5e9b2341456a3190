/*
 * Cuts the decoded text into lines in one pass, stores the usable key strings in the reading's
 * table and reports the other lines as problems. A section line sets the mode or program to which
 * the entries after it belong, so the lines must be taken in file order. Key strings are stored in
 * the ANSI code page, whatever the encoding of the file. The parser only refers to the text, the
 * code page and the reading, which must outlive its run.
 */
#include "keymap/key_map_parser.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "keymap/shown_text.h"
#include "keymap/unicode_text.h"
#include "text/fixed_text.h"
#include "text/text_slice.h"

namespace nubric::keymap {
namespace {

constexpr char kSectionOpen = '[';
constexpr char kSectionClose = ']';
constexpr char kAssign = '=';

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsCommentSign(char ch) { return ch == ';' || ch == '#'; }

// The result is a view into the same text; a text of blanks alone becomes empty.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The structural characters ("[", "]", "=", ";", "#", blanks, line ends) are ASCII, and in
// UTF-8 no byte of another character is ASCII. In Shift-JIS a trail byte may be "[", "]" or "\"
// but never "=", ";", "#", a blank or a line end, so the worst a trail byte does is make a line
// that is no known section look like an unknown one: reported either way.
class Parser {
 public:
  Parser(const KeyMapText& text, const AnsiCodePage& codePage, KeyMapReading& reading)
      : text_(text), codePage_(codePage), reading_(reading) {}

  void Run() {
    std::string_view rest = text_.text.View();
    std::uint32_t number = 0;
    while (!rest.empty()) {
      const std::size_t end = rest.find_first_of("\r\n");
      const std::string_view line = Slice(rest, 0, end);
      ++number;
      Line(number, line);
      if (end == std::string_view::npos) break;
      const bool crLf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
      rest.remove_prefix(end + (crLf ? 2 : 1));
    }
    // Asked once, after the last line: a failure in the table does not stop the parsing.
    reading_.outOfMemory = reading_.table.Failed();
  }

 private:
  // Entries before any section are each reported; those in an ignored section are skipped
  // silently, because the section's own line was reported already.
  enum class Place { BeforeAnySection, InSection, IgnoredSection };

  void Line(std::uint32_t number, std::string_view line) {
    const std::string_view content = TrimBlanks(line);
    if (content.empty() || IsCommentSign(content.front())) return;
    // Comes before the test for an ignored section, since only a new section line can end one.
    if (content.front() == kSectionOpen) {
      Section(number, line, content);
      return;
    }
    if (place_ == Place::IgnoredSection) return;
    const std::size_t assign = content.find(kAssign);
    // The first "=" divides the line, so a key string may contain more of them: "Mute = a=b" gives
    // "a=b". As the content is trimmed, an entry with a blank name has its "=" at 0.
    if (assign == std::string_view::npos || assign == 0) {
      Report(ProblemKind::NotAnEntry, number, line);
      return;
    }
    Entry(number, line, TrimBlanks(Slice(content, 0, assign)),
          TrimBlanks(Slice(content, assign + 1)));
  }

  void Section(std::uint32_t number, std::string_view line, std::string_view content) {
    // Set first, so that every early return below leaves the section's lines ignored; only a
    // usable section gets to the end and changes it.
    place_ = Place::IgnoredSection;
    // The two brackets must both be there, or the length of the name below would wrap. "[]" passes
    // and is then reported as an unknown section.
    if (content.size() < 2 || content.back() != kSectionClose) {
      Report(ProblemKind::UnclosedSection, number, line);
      return;
    }
    const std::string_view name = TrimBlanks(Slice(content, 1, content.size() - 2));
    const std::optional<RemapMode> mode = FindMode(name);
    // Without this, a mode's section that follows a program's would add its entries to that
    // program.
    program_ = kNoProgram;
    ProblemKind kind = ProblemKind::UnknownSection;
    if (mode) {
      mode_ = *mode;
    } else if (IsProgramName(name)) {
      // A name no file can have matches no program: it takes none of the places of the programs.
      std::size_t units;
      // The limit is one unit past the longest name, so that a name that is too long can be told
      // from one that just fits.
      const FileNameText fileName =
          ToUtf8(name, text_.form, codePage_, kMaxFileNameUnits + 1, units);
      // From here on, kind is the reason to report if no program is found or added; it changes as
      // the name passes each test.
      kind = ProblemKind::NameTooLong;
      if (units <= kMaxFileNameUnits) {
        kind = ProblemKind::TooManyPrograms;
        // A program named in two sections keeps one place, so its entries add up and a button
        // repeated in the second section is noticed.
        program_ = reading_.table.FindProgram(fileName.View());
        if (program_ == kNoProgram) program_ = reading_.table.AddProgram(fileName.View());
      }
    }
    if (!mode && program_ == kNoProgram) {
      KeyMapProblem problem = Problem(kind, number, line);
      problem.name = Shown(name);
      reading_.problems.Add(problem);
      return;
    }
    place_ = Place::InSection;
  }

  void Entry(std::uint32_t number, std::string_view line, std::string_view name,
             std::string_view keys) {
    if (place_ == Place::BeforeAnySection) {
      Report(ProblemKind::EntryBeforeSection, number, line);
      return;
    }
    const std::optional<Button> button = FindButton(name);
    if (!button) {
      KeyMapProblem problem = Problem(ProblemKind::UnknownButton, number, line);
      problem.name = Shown(name);
      reading_.problems.Add(problem);
      return;
    }
    const EntryName entry{mode_, *button, program_};
    // The modes take the first rows and the programs those after them: with three modes, program 0
    // has row 3. The rows last for the whole file, so repeats are found across sections.
    std::uint32_t& countingLine =
        countingLines_[program_ == kNoProgram
                           ? static_cast<std::size_t>(mode_)
                           : kRemapModes.size() + static_cast<std::size_t>(program_)]
                      [IndexOf(entry.button)];
    if (countingLine != 0) {
      KeyMapProblem problem = Problem(ProblemKind::RepeatedButton, number, line, entry);
      problem.countingLine = countingLine;
      reading_.problems.Add(problem);
      return;
    }
    // Noted before the key string is checked: a line refused below still holds its button, and a
    // later line for it is reported as repeated instead of taking its place.
    countingLine = number;

    // The stored keys are later read as a C string, which a NUL would cut short.
    if (keys.find('\0') != std::string_view::npos) {
      Report(ProblemKind::NulCharacter, number, line, entry);
      return;
    }
    FixedText<kMaxKeyStringBytes> ansi;
    // Counts all bytes, even those ansi has no room for: a key string of 300 bytes is refused and
    // reported with 300, not with the 256 kept.
    std::size_t ansiBytes = 0;
    if (text_.form == TextForm::Ansi) {
      ansi.Append(keys);
      ansiBytes = keys.size();
    } else {
      // A piece past the limit is not kept, and the key string is then refused below.
      for (std::size_t pos = 0; pos < keys.size();) {
        const Utf8Character character = ReadUtf8(keys, pos);
        const CharacterCode code = codePage_.Encode(character.codePoint);
        // The first character without a code ends the entry, so a line gives at most one such
        // problem.
        if (code.size == 0) {
          KeyMapProblem problem = Problem(ProblemKind::CharacterNotInCodePage, number, line, entry);
          problem.character = character.codePoint;
          reading_.problems.Add(problem);
          return;
        }
        ansi.Append(code.View());
        ansiBytes += code.size;
        pos += character.length;
      }
    }
    if (ansiBytes > kMaxKeyStringBytes) {
      KeyMapProblem problem = Problem(ProblemKind::TooLong, number, line, entry);
      problem.keyStringBytes = ansiBytes;
      reading_.problems.Add(problem);
      return;
    }
    // The shown line is stored along with the keys because RejectEntry, which has no access to the
    // file's text, builds its problem from it.
    reading_.table.SetEntry(entry, ansi.View(), number, Shown(line).View());
  }

  KeyMapProblem Problem(ProblemKind kind, std::uint32_t number, std::string_view line,
                        std::optional<EntryName> entry = std::nullopt) const {
    KeyMapProblem problem{.kind = kind, .line = number, .lineText = Shown(line), .entry = entry};
    // For a program's entry, the message takes the section's name from here, as the entry holds
    // only the program's number.
    if (entry && entry->program != kNoProgram) {
      problem.name = ToShownText(reading_.table.ProgramName(entry->program));
    }
    return problem;
  }

  void Report(ProblemKind kind, std::uint32_t number, std::string_view line,
              std::optional<EntryName> entry = std::nullopt) {
    reading_.problems.Add(Problem(kind, number, line, entry));
  }

  ShownText Shown(std::string_view text) const { return ToShownText(text, text_.form, codePage_); }

  const KeyMapText& text_;
  const AnsiCodePage& codePage_;
  KeyMapReading& reading_;
  Place place_ = Place::BeforeAnySection;
  RemapMode mode_ = RemapMode::Default;
  int program_ = kNoProgram;  // the program of the section, kNoProgram in a mode's
  // The line that gave each mode's, then each program's button first; 0 for none yet.
  std::array<std::array<std::uint32_t, kButtons.size()>, kRemapModes.size() + kMaxPrograms>
      countingLines_{};
};

}  // namespace

void ParseKeyMap(const KeyMapText& text, const AnsiCodePage& codePage, KeyMapReading& reading) {
  Parser(text, codePage, reading).Run();
}

// One reading, filled where the caller keeps it: it is not small.
KeyMapReading ReadKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage) {
  const KeyMapText text = DecodeKeyMapFile(fileBytes);
  KeyMapReading reading;
  // A text that ran out of memory is not parsed, so the reading holds nothing but the flag.
  if (text.text.Failed()) {
    reading.outOfMemory = true;
  } else {
    ParseKeyMap(text, codePage, reading);
  }
  return reading;
}

}  // namespace nubric::keymap
