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
// Names compare without regard to ASCII letter case; blanks (space, tab) around names and key
// strings are dropped; an empty key string sends nothing. Lines end with CR LF, LF or CR. What
// cannot be used is reported with its line, and the button keeps its built-in key string.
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
