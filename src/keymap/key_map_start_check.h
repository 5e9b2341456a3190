// The start-up check of the key map: a dry run of the active mode's key strings on the keyboard
// layout in force, and the texts of the one message box that reports what is wrong.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/key_map.h"

namespace nubric::keymap {

// The built-in key string of each mode and button as messages name it, in UTF-8, indexed
// [mode][button].
using BuiltInKeyStrings =
    std::array<std::array<std::string_view, kButtons.size()>, kRemapModes.size()>;

// Takes the button's key string out of the map and reports the range error on its line: the
// button then sends its built-in key string.
void RejectForRangeError(KeyMapReading& reading, RemapMode mode, Button button);

// Dry-runs every key string the map gives for the mode: sendsWithoutRangeError(keys), with keys a
// const std::string& in the ANSI code page, runs the sender without sending anything and tells
// whether the layout had a key for every character. A failing key string is rejected.
template <typename SendsWithoutRangeError>
void DryRunMode(KeyMapReading& reading, RemapMode mode,
                SendsWithoutRangeError&& sendsWithoutRangeError) {
  for (const Button button : kButtons) {
    const std::string* keys = reading.map.Keys(mode, button);
    if (keys != nullptr && !sendsWithoutRangeError(*keys)) {
      RejectForRangeError(reading, mode, button);
    }
  }
}

// Every problem with the file's path, its line and what is used instead; "" when there is none.
// Past kMaxShownProblems, only their number is given: a message box taller than the screen has
// its buttons out of reach.
inline constexpr std::size_t kMaxShownProblems = 8;
std::string ProblemsMessage(std::string_view path, const std::vector<KeyMapProblem>& problems,
                            const BuiltInKeyStrings& builtIns);

// Why a file that exists gives no key map; every button then sends its built-in key string.
enum class FileFailure : std::uint8_t { AccessDenied, IsFolder, TooLarge, Unreadable };
// The reader stops here: a key map of a few lines is far smaller.
inline constexpr std::size_t kMaxKeyMapFileBytes = 64 * 1024;
std::string FileFailureMessage(std::string_view path, FileFailure failure);

}  // namespace nubric::keymap
