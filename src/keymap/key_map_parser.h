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

#include <string_view>

#include "keymap/ansi_code_page.h"
#include "keymap/key_map.h"
#include "keymap/key_map_text.h"

namespace nubric::keymap {

// Fills an empty reading.
void ParseKeyMap(const KeyMapText& text, const AnsiCodePage& codePage, KeyMapReading& reading);
// The file's bytes, in any encoding DecodeKeyMapFile takes.
KeyMapReading ReadKeyMap(std::string_view fileBytes, const AnsiCodePage& codePage);

}  // namespace nubric::keymap
