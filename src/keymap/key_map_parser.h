// Reads the key map file: sections name the modes or the programs ([reader.exe]), entries name
// the buttons.
//
//   ; a comment line (also "#")
//   [Default]
//   VolumeDown = {PGDN}
//   Mute =
//   [SumatraPDF.exe]
//   VolumeDown = {PGDN}
//
// Names compare without regard to ASCII letter case; blanks (space, tab and the ideographic space
// U+3000) around names and key strings are dropped; an empty key string sends nothing. Lines end
// with CR LF, LF or CR. What cannot be used is reported with its line, and the button keeps its
// built-in key string.
//
// With the Japanese input method on, what a user types for an ASCII character is its full-width
// form (U+FF01 to U+FF5E: "＝" for "=", "＾ｚ" for "^z"), which looks almost the same and means
// something else. Such a form is reported wherever the file can only have meant the ASCII one:
// anywhere in a section line or a button's name (those are ASCII; a program's name, which may be
// any file name, excepted), at the start of a line ("；", "＃"), as the "＝" of a line without
// "=", and in a key string for the signs of the key-string language and the letters and digits
// ("＋＾％～（）｛｝", "ａ"..."ｚ", "Ａ"..."Ｚ", "０"..."９"). The full-width punctuation that
// Japanese text uses as its own ("！", "？", "：", "；", the ideographic space inside a value) is
// typed as written in a key string, as "あ" and "漢" are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keymap/ansi_code_page.h"
#include "keymap/key_map.h"
#include "keymap/key_map_text.h"

namespace nubric::keymap {

enum class KeyMapLineKind : std::uint8_t {
  Aside,    // blank, or a comment
  Section,  // a section line, known or not: it ends the section before it
  Entry,    // a button's line in a section whose lines count
  Other,    // any other line: ignored, and reported where the reading says
};

// Where the reader found a line of the text and what it made of it, for a writer that changes a
// few lines and keeps every other byte. Offsets are into the text.
struct KeyMapLine {
  std::uint32_t number = 0;
  KeyMapLineKind kind = KeyMapLineKind::Other;
  std::size_t begin = 0;  // the line, without its line end
  std::size_t end = 0;
  std::size_t next = 0;  // past its line end: where the next line begins
  // Section: whether the lines up to the next section count, and for which mode or program;
  // Entry: its section and button.
  bool inForce = false;
  EntryName name{RemapMode::Default, Button::VolumeDown};
  // Entry: the first line of its button in its section, the one the reader takes (its key string
  // used or not); a later one is a repeated button.
  bool counts = false;
  std::size_t assignEnd = 0;  // Entry: past its "="
  // Entry: the key string without the blanks around it; both at assignEnd when it is empty.
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
};

// Told of every line in order, after the reading has what the line gives.
class KeyMapLines {
 public:
  virtual void Line(const KeyMapLine& line) = 0;

 protected:
  ~KeyMapLines() = default;
};

// Fills an empty reading.
void ParseKeyMap(const KeyMapText& text, const AnsiCodePage& codePage, KeyMapReading& reading);
// The same, and tells lines of every line.
void ParseKeyMap(const KeyMapText& text, const AnsiCodePage& codePage, KeyMapReading& reading,
                 KeyMapLines& lines);
// The file's bytes, in any encoding DecodeKeyMapFile takes.
KeyMapReading ReadKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage);

}  // namespace nubric::keymap
