// The reader's walk of a key map's text, line by line, behind ParseKeyMap. It tells Facts what
// it makes of each line: Start() before the line, Kind(), Value(), InForce() and Entry() while it
// reads it, End() with the line's place after it (LineFacts in key_map_lines.cpp, the only Facts:
// the program's own reading hands it lines that keep nothing).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "keymap/ansi_code_page.h"
#include "keymap/key_map.h"
#include "keymap/key_map_parser.h"
#include "keymap/key_map_text.h"
#include "keymap/shown_text.h"
#include "keymap/unicode_text.h"
#include "text/fixed_text.h"
#include "text/text_slice.h"

namespace nubric::keymap::walk {

inline constexpr char kSectionOpen = '[';
inline constexpr char kSectionClose = ']';
inline constexpr char kAssign = '=';
inline constexpr char32_t kIdeographicSpace = 0x3000;
// U+FF01 to U+FF5E are the full-width forms of "!" to "~", in the same order.
inline constexpr char32_t kFirstFullWidthForm = 0xFF01;
inline constexpr char32_t kLastFullWidthForm = 0xFF5E;
inline constexpr char32_t kFullWidthOffset = kFirstFullWidthForm - U'!';

inline bool IsBlank(char32_t ch) { return ch == ' ' || ch == '\t' || ch == kIdeographicSpace; }
inline bool IsCommentSign(char32_t ch) { return ch == ';' || ch == '#'; }

// The ASCII character whose full-width form ch is; 0 for any other character.
inline char32_t HalfWidthOf(char32_t ch) {
  return ch >= kFirstFullWidthForm && ch <= kLastFullWidthForm ? ch - kFullWidthOffset : 0;
}

// The half-width characters whose full-width forms a key string cannot have meant: the signs of
// the key-string language, the letters and the digits.
inline bool IsMeantHalfWidthInKeys(char32_t ch) {
  const char32_t half = HalfWidthOf(ch);
  if (half == 0) return false;
  if ((half >= 'a' && half <= 'z') || (half >= 'A' && half <= 'Z') ||
      (half >= '0' && half <= '9')) {
    return true;
  }
  return std::string_view("+^%~(){}").find(static_cast<char>(half)) != std::string_view::npos;
}

// One character of the file's text.
struct Character {
  char32_t codePoint;
  std::size_t length;
};

// The structural characters ("[", "]", "=", ";", "#", blanks, line ends) are ASCII, and in
// UTF-8 no byte of another character is ASCII. In Shift-JIS a trail byte may be "[", "]" or "\"
// but never "=", ";", "#", a blank or a line end, so the worst a trail byte does is make a line
// that is no known section look like an unknown one: reported either way. What counts beyond
// ASCII (the ideographic space, the full-width forms) is read character by character from the
// front of a piece, where a lead byte is told from a trail byte.
template <typename Facts>
class Parser {
 public:
  Parser(const KeyMapText& text, const AnsiCodePage& codePage, KeyMapReading& reading, Facts facts)
      : text_(text), codePage_(codePage), reading_(reading), facts_(facts) {}

  void Run() {
    std::string_view rest = text_.text.View();
    std::uint32_t number = 0;
    while (!rest.empty()) {
      const std::size_t end = rest.find_first_of("\r\n");
      const std::string_view line = Slice(rest, 0, end);
      ++number;
      facts_.Start();
      Line(number, line);
      if (end == std::string_view::npos) {
        facts_.End(number, OffsetOf(line.data()), line.size(), 0);
        break;
      }
      const bool crLf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
      facts_.End(number, OffsetOf(line.data()), line.size(), crLf ? 2 : 1);
      rest.remove_prefix(end + (crLf ? 2 : 1));
    }
    reading_.outOfMemory = reading_.table.Failed();
  }

 private:
  enum class Place { BeforeAnySection, InSection, IgnoredSection };

  // A byte below 0x80 is an ASCII character in UTF-8 and in the ANSI code pages of Windows (a
  // Shift-JIS trail byte may be below it, but is read here with its lead byte).
  Character At(std::string_view text, std::size_t pos) const {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) return {byte, 1};
    if (text_.form == TextForm::Utf8) {
      const Utf8Character character = ReadUtf8(text, pos);
      return {character.codePoint, character.length};
    }
    const AnsiCharacter character = codePage_.Decode(Slice(text, pos));
    return {character.codePoint, std::min(character.length, text.size() - pos)};
  }

  // Read from the front: in Shift-JIS the bytes of a character are told apart only so.
  std::string_view TrimBlanks(std::string_view text) const {
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < text.size();) {
      const Character character = At(text, pos);
      if (!IsBlank(character.codePoint)) {
        begin = std::min(begin, pos);
        end = pos + character.length;
      }
      pos += character.length;
    }
    return begin < end ? Slice(text, begin, end - begin) : std::string_view{};
  }

  // The first full-width form of an ASCII character in text; 0 for none.
  char32_t FirstFullWidthForm(std::string_view text) const {
    for (std::size_t pos = 0; pos < text.size();) {
      const Character character = At(text, pos);
      if (HalfWidthOf(character.codePoint) != 0) return character.codePoint;
      pos += character.length;
    }
    return 0;
  }

  void ReportFullWidth(ProblemKind kind, std::uint32_t number, std::string_view line,
                       char32_t character, std::optional<EntryName> entry = std::nullopt) {
    KeyMapProblem problem = Problem(kind, number, line, entry);
    problem.character = character;
    reading_.problems.Add(problem);
  }

  std::size_t OffsetOf(const char* at) const {
    return static_cast<std::size_t>(at - text_.text.View().data());
  }

  void Line(std::uint32_t number, std::string_view line) {
    const std::string_view content = TrimBlanks(line);
    facts_.Kind(KeyMapLineKind::Aside);
    if (content.empty()) return;
    const char32_t first = At(content, 0).codePoint;
    if (IsCommentSign(first)) return;
    facts_.Kind(KeyMapLineKind::Other);
    if (first == kSectionOpen || HalfWidthOf(first) == kSectionOpen) {
      Section(number, line, content);
      return;
    }
    if (place_ == Place::IgnoredSection) return;
    if (IsCommentSign(HalfWidthOf(first))) {
      ReportFullWidth(ProblemKind::FullWidthInLine, number, line, first);
      return;
    }
    const std::size_t assign = content.find(kAssign);
    if (assign == std::string_view::npos || assign == 0) {
      const char32_t fullWidth = FirstFullWidthForm(content);
      if (fullWidth != 0) {
        ReportFullWidth(ProblemKind::FullWidthInLine, number, line, fullWidth);
      } else {
        Report(ProblemKind::NotAnEntry, number, line);
      }
      return;
    }
    const std::string_view keys = TrimBlanks(Slice(content, assign + 1));
    const std::size_t assignEnd = OffsetOf(content.data() + assign + 1);
    facts_.Value(assignEnd, keys.empty() ? assignEnd : OffsetOf(keys.data()), keys.size());
    Entry(number, line, TrimBlanks(Slice(content, 0, assign)), keys);
  }

  void Section(std::uint32_t number, std::string_view line, std::string_view content) {
    facts_.Kind(KeyMapLineKind::Section);
    place_ = Place::IgnoredSection;
    if (content.front() != kSectionOpen || content.size() < 2 || content.back() != kSectionClose) {
      const char32_t fullWidth = FirstFullWidthForm(content);
      if (fullWidth != 0) {
        ReportFullWidth(ProblemKind::FullWidthInSection, number, line, fullWidth);
      } else {
        Report(ProblemKind::UnclosedSection, number, line);
      }
      return;
    }
    const std::string_view name = TrimBlanks(Slice(content, 1, content.size() - 2));
    const std::optional<RemapMode> mode = FindMode(name);
    program_ = kNoProgram;
    ProblemKind kind = ProblemKind::UnknownSection;
    if (mode) {
      mode_ = *mode;
    } else if (IsProgramName(name)) {
      // A name no file can have matches no program: it takes none of the places of the programs.
      std::size_t units;
      const FileNameText fileName =
          ToUtf8(name, text_.form, codePage_, kMaxFileNameUnits + 1, units);
      kind = ProblemKind::NameTooLong;
      if (units <= kMaxFileNameUnits) {
        kind = ProblemKind::TooManyPrograms;
        program_ = reading_.table.FindProgram(fileName.View());
        if (program_ == kNoProgram) program_ = reading_.table.AddProgram(fileName.View());
      }
    }
    if (!mode && program_ == kNoProgram) {
      const char32_t fullWidth = FirstFullWidthForm(name);
      if (kind == ProblemKind::UnknownSection && fullWidth != 0) {
        ReportFullWidth(ProblemKind::FullWidthInSection, number, line, fullWidth);
        return;
      }
      KeyMapProblem problem = Problem(kind, number, line);
      problem.name = Shown(name);
      reading_.problems.Add(problem);
      return;
    }
    place_ = Place::InSection;
    facts_.InForce({mode_, Button::VolumeDown, program_});
  }

  void Entry(std::uint32_t number, std::string_view line, std::string_view name,
             std::string_view keys) {
    if (place_ == Place::BeforeAnySection) {
      Report(ProblemKind::EntryBeforeSection, number, line);
      return;
    }
    const std::optional<Button> button = FindButton(name);
    if (!button) {
      const char32_t fullWidth = FirstFullWidthForm(name);
      if (fullWidth != 0) {
        ReportFullWidth(ProblemKind::FullWidthInLine, number, line, fullWidth);
        return;
      }
      KeyMapProblem problem = Problem(ProblemKind::UnknownButton, number, line);
      problem.name = Shown(name);
      reading_.problems.Add(problem);
      return;
    }
    const EntryName entry{mode_, *button, program_};
    std::uint32_t& countingLine =
        countingLines_[program_ == kNoProgram
                           ? static_cast<std::size_t>(mode_)
                           : kRemapModes.size() + static_cast<std::size_t>(program_)]
                      [IndexOf(entry.button)];
    facts_.Entry(entry, countingLine == 0);
    if (countingLine != 0) {
      KeyMapProblem problem = Problem(ProblemKind::RepeatedButton, number, line, entry);
      problem.countingLine = countingLine;
      reading_.problems.Add(problem);
      return;
    }
    countingLine = number;

    if (keys.find('\0') != std::string_view::npos) {
      Report(ProblemKind::NulCharacter, number, line, entry);
      return;
    }
    // A piece past the limit is not kept, and the key string is then refused below.
    FixedText<kMaxKeyStringBytes> ansi;
    std::size_t ansiBytes = 0;
    for (std::size_t pos = 0; pos < keys.size();) {
      const Character character = At(keys, pos);
      if (IsMeantHalfWidthInKeys(character.codePoint)) {
        ReportFullWidth(ProblemKind::FullWidthInKeys, number, line, character.codePoint, entry);
        return;
      }
      CharacterCode code;
      if (text_.form == TextForm::Ansi) {
        // The bytes as they are: the code page's own.
        for (const char byte : Slice(keys, pos, std::min(character.length, code.bytes.size()))) {
          code.bytes[code.size++] = byte;
        }
      } else {
        code = codePage_.Encode(character.codePoint);
      }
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
    if (ansiBytes > kMaxKeyStringBytes) {
      KeyMapProblem problem = Problem(ProblemKind::TooLong, number, line, entry);
      problem.keyStringBytes = ansiBytes;
      reading_.problems.Add(problem);
      return;
    }
    reading_.table.SetEntry(entry, ansi.View(), number, Shown(line).View());
  }

  KeyMapProblem Problem(ProblemKind kind, std::uint32_t number, std::string_view line,
                        std::optional<EntryName> entry = std::nullopt) const {
    KeyMapProblem problem{.kind = kind, .line = number, .lineText = Shown(line), .entry = entry};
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
  Facts facts_;
  Place place_ = Place::BeforeAnySection;
  RemapMode mode_ = RemapMode::Default;
  int program_ = kNoProgram;  // the program of the section, kNoProgram in a mode's
  // The line that gave each mode's, then each program's button first; 0 for none yet.
  std::array<std::array<std::uint32_t, kButtons.size()>, kRemapModes.size() + kMaxPrograms>
      countingLines_{};
};

}  // namespace nubric::keymap::walk
