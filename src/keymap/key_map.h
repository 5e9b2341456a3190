// The names of the key map's sections and entries, and the problems found in a file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "keymap/shown_text.h"
#include "remap/key_table.h"

namespace nubric::keymap {

// The file's sections name the modes ([Default] without option, [A] for -A, [B] for -B) or a
// program by its file name ([SumatraPDF.exe]: any name that ends in ".exe"), its entries the
// buttons (VolumeDown, VolumeUp, Mute, Button255).
std::string_view SectionName(RemapMode mode);
std::string_view ButtonName(Button button);
// Names compare with the ASCII letters folded; nothing else is.
std::optional<RemapMode> FindMode(std::string_view sectionName);
std::optional<Button> FindButton(std::string_view entryName);
bool IsProgramName(std::string_view sectionName);

// Longer key strings are refused: the buttons send short strings, and a longer one is a pasted
// text or a damaged file far more likely than a wish.
inline constexpr std::size_t kMaxKeyStringBytes = 256;
// A key string that sends more key events at one press is refused: a count such as
// "{DOWN 99999999}" would hold the program for hours (each press and each release counts, and the
// Shift, Ctrl and Alt around a key: "{DOWN 500}" is the most of one key).
inline constexpr std::uint64_t kMaxKeyEventsPerPress = 1000;

enum class ProblemKind : std::uint8_t {
  UnknownSection,      // its lines are ignored
  UnclosedSection,     // "[" with no "]" at the end: the lines up to the next section are ignored
  EntryBeforeSection,  // ignored
  NotAnEntry,          // neither "name = keys", a section nor a comment: ignored
  UnknownButton,       // ignored
  RepeatedButton,      // the first line of the name counts
  NulCharacter,        // the built-in key string is sent
  CharacterNotInCodePage,  // the built-in key string is sent
  // A full-width form of an ASCII character (see key_map_parser.h), the character given: in a
  // section line, whose lines are then ignored; in a line that is not an entry, or in a button's
  // name, the line is ignored; in a key string, the built-in key string is sent.
  FullWidthInSection,
  FullWidthInLine,
  FullWidthInKeys,
  TooLong,           // the built-in key string is sent
  RangeError,        // the dry run failed: the built-in key string is sent
  TooManyKeyEvents,  // more than kMaxKeyEventsPerPress: the built-in key string is sent
  TooManyPrograms,   // a program past kMaxPrograms: the lines of its section are ignored
  NameTooLong,       // a program's name longer than a file name: its lines are ignored
};

struct KeyMapProblem {
  ProblemKind kind = ProblemKind::NotAnEntry;
  std::uint32_t line = 0;
  ShownText lineText{};
  // UnknownSection, UnknownButton, TooManyPrograms, NameTooLong: as written; a program's entry:
  // its program
  ShownText name{};
  char32_t character = 0;            // CharacterNotInCodePage and the FullWidth kinds
  std::uint32_t countingLine = 0;    // RepeatedButton: the line that counts
  std::size_t keyStringBytes = 0;    // TooLong
  std::uint64_t keyEvents = 0;       // TooManyKeyEvents: the events of one press
  std::optional<EntryName> entry{};  // the section and button the line gives, when it names one
};

// Past this many problems, a message gives only their number: a message box taller than the
// screen has its buttons out of reach.
inline constexpr std::size_t kMaxShownProblems = 8;

// A file's problems in line order: the first kMaxShownProblems of them, and the number of all.
class KeyMapProblems {
 public:
  // Kept after those of its line and before any later line, when it is among the first; counted
  // either way.
  void Add(const KeyMapProblem& problem);
  std::span<const KeyMapProblem> Kept() const { return {kept_.data(), keptCount_}; }
  std::size_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }

 private:
  std::array<KeyMapProblem, kMaxShownProblems> kept_{};
  std::size_t keptCount_ = 0;
  std::size_t count_ = 0;
};

// What the reader makes of a file: its entries and programs, and its problems.
struct KeyMapReading {
  KeyTable table;
  KeyMapProblems problems;
  // The file could not be decoded, or its entries not kept: the table and the problems are of no
  // use.
  bool outOfMemory = false;
};

}  // namespace nubric::keymap
