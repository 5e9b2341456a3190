// The start-up check of the key map: a dry run of the active mode's key strings on the keyboard
// layout in force, and the texts of the one message box that reports what is wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap/ansi_code_page.h"
#include "keymap/files.h"
#include "keymap/key_map.h"
#include "keystring/keyboard.h"
#include "remap/key_table.h"
#include "text/growable_buffer.h"

namespace nubric::keymap {

// Takes the button's key string out of the map and reports the range error on its line: the
// button then sends its built-in key string.
void RejectForRangeError(KeyMapReading& reading, RemapMode mode, Button button);

// Takes the button's key string out of the map and reports on its line that one press would send
// keyEvents key events, more than kMaxKeyEventsPerPress: the button then sends its built-in key
// string.
void RejectForTooManyKeyEvents(KeyMapReading& reading, RemapMode mode, Button button,
                               std::uint64_t keyEvents);

// Dry-runs every key string the map gives for the mode: sendsWithoutRangeError(keys), with keys a
// const KeyString& in the ANSI code page, runs the sender without sending anything and tells
// whether the layout had a key for every character. A failing key string is rejected.
template <typename SendsWithoutRangeError>
void DryRunMode(KeyMapReading& reading, RemapMode mode,
                SendsWithoutRangeError&& sendsWithoutRangeError) {
  for (const Button button : kButtons) {
    const KeyString* keys = reading.map.Keys(mode, button);
    if (keys != nullptr && !sendsWithoutRangeError(*keys)) {
      RejectForRangeError(reading, mode, button);
    }
  }
}

// The whole check of a file's bytes for the mode: the reader's problems, then the number of key
// events each of the mode's key strings sends at one press (worked out, not sent), then the dry
// run of the mode's key strings through the sender on the layout in force, which is only asked:
// nothing is sent.
KeyMapReading CheckKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage,
                          KeyboardLayout& layout, RemapMode mode);

// Every kept problem with the file's path, its line and what is used instead, then the number
// of the others; "" when there is none. builtIns names what a rejected entry sends instead.
Text ProblemsMessage(std::string_view path, const KeyMapProblems& problems,
                     const KeyTable& builtIns);

// The reader stops here: a key map of a few lines is far smaller.
inline constexpr std::size_t kMaxKeyMapFileBytes = 64 * 1024;
// Why a file that exists gives no key map (any status but Read and Missing); every button then
// sends its built-in key string.
Text FileFailureMessage(std::string_view path, FileStatus failure);

}  // namespace nubric::keymap
