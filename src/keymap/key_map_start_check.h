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
#include "keystring/send_key_string.h"
#include "language/texts.h"
#include "remap/key_table.h"
#include "text/growable_buffer.h"

namespace nubric::keymap {

// Takes the entry's key string out of the table and reports the problem on its line: the range
// error (RangeError), or that one press would send keyEvents key events, more than
// kMaxKeyEventsPerPress (TooManyKeyEvents). The button then sends its built-in key string (in a
// program's section: what the mode gives it).
void RejectEntry(KeyMapReading& reading, const EntryName& entry, ProblemKind kind,
                 std::uint64_t keyEvents = 0);

// Calls check(entry name, key string) for every key string the table gives for the mode and for
// every key string of a program's section (those apply in every mode): what a press may send
// while the mode is in force.
template <typename Check>
void ForEachKeyStringOfMode(const KeyMapReading& reading, RemapMode mode, Check&& check) {
  for (int program = kNoProgram; program < static_cast<int>(reading.table.ProgramCount());
       ++program) {
    for (const Button button : kButtons) {
      const EntryName name{mode, button, program};
      const KeyEntry& entry = reading.table.Entry(name);
      if (entry.line != 0) check(name, entry.keys);
    }
  }
}

// Dry-runs every key string the table gives for the mode and every program's: dryRun(keys), with
// keys a const Text& in the ANSI code page, walks the key string without sending anything and
// gives its KeyEventCount. A key string of more than kMaxKeyEventsPerPress key events is rejected
// as too many (the events up to a range error count), else one that stopped at a range error is.
template <typename DryRun>
void DryRunMode(KeyMapReading& reading, RemapMode mode, DryRun&& dryRun) {
  ForEachKeyStringOfMode(reading, mode, [&](const EntryName& name, const Text& keys) {
    const KeyEventCount walked = dryRun(keys);
    if (walked.events > kMaxKeyEventsPerPress) {
      RejectEntry(reading, name, ProblemKind::TooManyKeyEvents, walked.events);
    } else if (walked.result == SendResult::RangeError) {
      RejectEntry(reading, name, ProblemKind::RangeError);
    }
  });
}

// The whole check of a file's bytes for the mode: the reader's problems, then one dry run of each
// of the mode's and the programs' key strings on the layout in force, which is only asked: nothing
// is sent.
KeyMapReading CheckKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage,
                          KeyboardLayout& layout, RemapMode mode);

// Every kept problem with the file's path and its line, then the number of the others, in the
// texts' language; "" when there is none. For a file applied with its problems (applied: at start),
// each problem also says what is used instead (a rejected entry of a mode: the button's built-in
// keys). A file not applied (saved later) says that the keys from before stay.
Text ProblemsMessage(std::string_view path, const KeyMapProblems& problems, bool applied,
                     const Texts& texts);

// What is wrong, in the texts' language: the first line of the problem's text, without its file,
// line and what is used instead.
Text ProblemReason(const KeyMapProblem& problem, const Texts& texts);

// The reader stops here: a key map of a few lines is far smaller.
inline constexpr std::size_t kMaxKeyMapFileBytes = 64 * 1024;
// Why a file that exists gives no key map (any status but Read and Missing), and what the buttons
// send instead: at start their built-in key strings, later the keys from before.
Text FileFailureMessage(std::string_view path, FileStatus failure, bool atStart,
                        const Texts& texts);

}  // namespace nubric::keymap
