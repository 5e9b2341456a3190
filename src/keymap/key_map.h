// The user's key map: for each mode and button, the key string that replaces the built-in one,
// and the problems found in the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "remap/key_table.h"

namespace nubric::keymap {

// The file's sections name the modes ([Default] without option, [A] for -A, [B] for -B), its
// entries the buttons (VolumeDown, VolumeUp, Mute, Button255).
std::string_view SectionName(RemapMode mode);
std::string_view ButtonName(Button button);
// Names compare with the ASCII letters folded; nothing else is.
std::optional<RemapMode> FindMode(std::string_view sectionName);
std::optional<Button> FindButton(std::string_view entryName);

// Longer key strings are refused: the buttons send short strings, and a longer one is a pasted
// text or a damaged file far more likely than a wish.
inline constexpr std::size_t kMaxKeyStringBytes = 256;

struct KeyMapEntry {
  std::string keys;  // the key string in the ANSI code page, as the sender reads it
  std::uint32_t line = 0;
  std::string lineText;  // UTF-8, as messages show it
};

class KeyMap {
 public:
  // The user's key string for the button in the mode; nullptr: the built-in one is sent.
  const std::string* Keys(RemapMode mode, Button button) const;
  const std::optional<KeyMapEntry>& Entry(RemapMode mode, Button button) const;
  std::optional<KeyMapEntry>& Entry(RemapMode mode, Button button);

 private:
  std::array<std::optional<KeyMapEntry>, kRemapModes.size() * kButtons.size()> entries_;
};

enum class ProblemKind : std::uint8_t {
  UnknownSection,      // its lines are ignored
  UnclosedSection,     // "[" with no "]" at the end: the lines up to the next section are ignored
  EntryBeforeSection,  // ignored
  NotAnEntry,          // neither "name = keys", a section nor a comment: ignored
  UnknownButton,       // ignored
  RepeatedButton,      // the first line of the name counts
  NulCharacter,        // the built-in key string is sent
  CharacterNotInCodePage,  // the built-in key string is sent
  TooLong,                 // the built-in key string is sent
  RangeError,              // the dry run failed: the built-in key string is sent
};

struct EntryName {
  RemapMode mode;
  Button button;
};

struct KeyMapProblem {
  ProblemKind kind = ProblemKind::NotAnEntry;
  std::uint32_t line = 0;
  std::string lineText{};            // UTF-8, as messages show it
  std::string name{};                // UnknownSection, UnknownButton: as written, UTF-8
  char32_t character = 0;            // CharacterNotInCodePage
  std::uint32_t countingLine = 0;    // RepeatedButton: the line that counts
  std::size_t keyStringBytes = 0;    // TooLong
  std::optional<EntryName> entry{};  // the mode and button the line gives, when it names one
};

struct KeyMapReading {
  KeyMap map;
  std::vector<KeyMapProblem> problems;  // in line order
};

}  // namespace nubric::keymap
