#include "keymap/key_map_parser.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "keymap/shown_text.h"
#include "keymap/unicode_text.h"

namespace nubric::keymap {
namespace {

constexpr char kSectionOpen = '[';
constexpr char kSectionClose = ']';
constexpr char kAssign = '=';

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsCommentSign(char ch) { return ch == ';' || ch == '#'; }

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
  Parser(const KeyMapText& text, const AnsiCodePage& codePage) : text_(text), codePage_(codePage) {}

  KeyMapReading Run() {
    std::string_view rest = text_.text;
    std::uint32_t number = 0;
    while (!rest.empty()) {
      const std::size_t end = rest.find_first_of("\r\n");
      const std::string_view line = rest.substr(0, end);
      ++number;
      Line(number, line);
      if (end == std::string_view::npos) break;
      const bool crLf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
      rest.remove_prefix(end + (crLf ? 2 : 1));
    }
    return std::move(reading_);
  }

 private:
  enum class Place { BeforeAnySection, InSection, IgnoredSection };

  void Line(std::uint32_t number, std::string_view line) {
    const std::string_view content = TrimBlanks(line);
    if (content.empty() || IsCommentSign(content.front())) return;
    if (content.front() == kSectionOpen) {
      Section(number, line, content);
      return;
    }
    if (place_ == Place::IgnoredSection) return;
    const std::size_t assign = content.find(kAssign);
    if (assign == std::string_view::npos || assign == 0) {
      Report(ProblemKind::NotAnEntry, number, line);
      return;
    }
    Entry(number, line, TrimBlanks(content.substr(0, assign)),
          TrimBlanks(content.substr(assign + 1)));
  }

  void Section(std::uint32_t number, std::string_view line, std::string_view content) {
    place_ = Place::IgnoredSection;
    if (content.size() < 2 || content.back() != kSectionClose) {
      Report(ProblemKind::UnclosedSection, number, line);
      return;
    }
    const std::string_view name = TrimBlanks(content.substr(1, content.size() - 2));
    const std::optional<RemapMode> mode = FindMode(name);
    if (!mode) {
      Report(ProblemKind::UnknownSection, number, line).name = Shown(name);
      return;
    }
    place_ = Place::InSection;
    mode_ = *mode;
  }

  void Entry(std::uint32_t number, std::string_view line, std::string_view name,
             std::string_view keys) {
    if (place_ == Place::BeforeAnySection) {
      Report(ProblemKind::EntryBeforeSection, number, line);
      return;
    }
    const std::optional<Button> button = FindButton(name);
    if (!button) {
      Report(ProblemKind::UnknownButton, number, line).name = Shown(name);
      return;
    }
    const EntryName entry{mode_, *button};
    std::uint32_t& countingLine = countingLines_[static_cast<std::size_t>(entry.mode)]
                                                [static_cast<std::size_t>(entry.button)];
    if (countingLine != 0) {
      KeyMapProblem& problem = Report(ProblemKind::RepeatedButton, number, line, entry);
      problem.countingLine = countingLine;
      return;
    }
    countingLine = number;

    if (keys.find('\0') != std::string_view::npos) {
      Report(ProblemKind::NulCharacter, number, line, entry);
      return;
    }
    std::optional<std::string> ansi = InCodePage(keys);
    if (!ansi) {
      Report(ProblemKind::CharacterNotInCodePage, number, line, entry).character =
          FirstCharacterNotInCodePage(keys);
      return;
    }
    if (ansi->size() > kMaxKeyStringBytes) {
      Report(ProblemKind::TooLong, number, line, entry).keyStringBytes = ansi->size();
      return;
    }
    reading_.map.Entry(entry.mode, entry.button) =
        KeyMapEntry{std::move(*ansi), number, Shown(line)};
  }

  std::optional<std::string> InCodePage(std::string_view keys) const {
    if (text_.form == TextForm::Ansi) return std::string(keys);
    return codePage_.FromUtf16(Utf8ToUtf16(keys));
  }

  char32_t FirstCharacterNotInCodePage(std::string_view utf8) const {
    const std::u16string text = Utf8ToUtf16(utf8);
    for (std::size_t pos = 0; pos < text.size();) {
      const Utf16Character character = ReadUtf16(text, pos);
      if (!codePage_.FromUtf16(std::u16string_view(text).substr(pos, character.length))) {
        return character.codePoint;
      }
      pos += character.length;
    }
    // Code pages convert character by character, so one of them failed above; this is for a
    // backend that refuses a text for another reason.
    return kReplacementCharacter;
  }

  KeyMapProblem& Report(ProblemKind kind, std::uint32_t number, std::string_view line,
                        std::optional<EntryName> entry = std::nullopt) {
    reading_.problems.push_back(
        KeyMapProblem{.kind = kind, .line = number, .lineText = Shown(line), .entry = entry});
    return reading_.problems.back();
  }

  std::string Shown(std::string_view text) const { return ShownText(text, text_.form, codePage_); }

  const KeyMapText& text_;
  const AnsiCodePage& codePage_;
  KeyMapReading reading_;
  Place place_ = Place::BeforeAnySection;
  RemapMode mode_ = RemapMode::Default;
  // The line that gave each mode's button first; 0 for none yet.
  std::array<std::array<std::uint32_t, kButtons.size()>, kRemapModes.size()> countingLines_{};
};

}  // namespace

KeyMapReading ParseKeyMap(const KeyMapText& text, const AnsiCodePage& codePage) {
  return Parser(text, codePage).Run();
}

KeyMapReading ReadKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage) {
  return ParseKeyMap(DecodeKeyMapFile(fileBytes), codePage);
}

}  // namespace nubric::keymap
