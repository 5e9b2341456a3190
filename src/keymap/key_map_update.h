// The key map file's new bytes for a user's choices per section and button, made with the
// reader's own account of the file (key_map_parser.h), for a user who also writes the file by
// hand:
//
// - Every line the choices do not change stays byte for byte, in its place: comments, blank
//   lines, lines the reader ignores or reports, other sections.
// - A button whose choice differs from what the file gives it is changed in the line the reader
//   takes for it, the first of its name in its section (a section given twice is one section):
//   the line keeps everything before its key string (the name, the blanks around it and "=" and
//   those after "=", ideographic spaces included); what followed the key string (blanks only) is
//   dropped. An empty key string ("nothing") ends the line at "="; a key string put where there
//   was none follows "=" after one space. The later lines of the same button, which the reader
//   reports and ignores, are removed: the file then reads without that problem, and none of them
//   can take over when the first goes. "Built-in" removes all of the button's lines.
// - A button that had no line gets "Name = keys" (or "Name =") at the end of its section: after
//   the last line of the last part of the section that is neither blank nor a comment, so that
//   blank and comment lines that lead into the next section stay before it; after the section
//   line when there is none. The buttons in their order (VolumeDown, VolumeUp, Mute, Button255).
// - A section the file lacks goes at the end of the file, the modes first, then the programs in
//   the order of their first change; a mode's section only when it gets an entry.
// - Removing a program removes each part of its section: its section line up to its last line
//   that is neither blank nor a comment. Blank and comment lines before its section line and
//   after that last line stay: they may be about the sections around it.
// - The file keeps its encoding (UTF-8 with or without a byte-order mark, UTF-16 with one, the
//   ANSI code page) and its line end: that of its first line (CR LF, LF or CR); CR LF when it has
//   none yet. A new line of its own ends with it, and a last line without a line end gets one
//   when a line follows it. An empty file, or none, that gets a line becomes UTF-8 with a
//   byte-order mark.
//
// The new bytes are read back with the reader before they are given: they give exactly the
// chosen entries, and every other entry and program as before; anything else is an error, and
// no bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "keymap/ansi_code_page.h"
#include "remap/button.h"
#include "remap/key_table.h"
#include "text/growable_buffer.h"

namespace nubric::keymap {

enum class KeyChoice : std::uint8_t {
  BuiltIn,  // no entry: the mode's built-in key string (in a program's section: the mode's)
  Nothing,  // an empty entry: a press sends nothing
  Keys,     // an entry with a key string
};

enum class ChangeKind : std::uint8_t {
  SetButton,      // the choice for a button of a section (a section the file lacks is added)
  AddProgram,     // a program's section, with no entries yet
  RemoveProgram,  // a program's section, with its entries
};

// One change; a list of them applies in order (a choice for a program removed before it starts
// its section afresh at the end of the file).
struct KeyMapChange {
  ChangeKind kind = ChangeKind::SetButton;
  // A program's section by its file name ("SumatraPDF.exe", UTF-8, the ASCII letters in any
  // case); "": the mode's section (SetButton only).
  std::string_view program{};
  RemapMode mode = RemapMode::Default;
  Button button = Button::VolumeDown;
  KeyChoice choice = KeyChoice::BuiltIn;
  std::string_view keys{};  // Keys: the key string, UTF-8
};

enum class UpdateError : std::uint8_t {
  None,
  // Bytes that are no character of the file's encoding (after a UTF-8 or UTF-16 mark): written
  // again they would change.
  IllFormedFile,
  // A character of a key string that the ANSI code page lacks (the reader sends none of those),
  // or one of a program's name in a file in that code page.
  NotInCodePage,
  // A key string or program name that the reader would take for something else: blanks at its
  // ends, a line end, a NUL, a full-width sign, too long; a name not ending in ".exe" or too long.
  ReadsOtherwise,
  TooManyPrograms,  // more than kMaxPrograms programs
  TooLarge,         // the new file would be longer than the reader takes
  OutOfMemory,
};

inline constexpr std::size_t kNoChange = static_cast<std::size_t>(-1);

struct KeyMapUpdate {
  Text bytes;  // the new file; empty on an error
  UpdateError error = UpdateError::None;
  std::size_t change = kNoChange;  // the index of the change the error is about, when it is one
};

// fileBytes: the file as read ("" for none).
KeyMapUpdate UpdateKeyMap(std::string_view fileBytes, std::span<const KeyMapChange> changes,
                          const AnsiCodePage& codePage);

}  // namespace nubric::keymap
