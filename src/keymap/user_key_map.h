// The user's key map: found, read, checked for the mode in force and put into the dispatcher's
// key table, at start and whenever it is loaded again.
#pragma once

#include <cstdint>

#include "keymap/ansi_code_page.h"
#include "keymap/files.h"
#include "keymap/key_map.h"
#include "keystring/keyboard.h"
#include "language/texts.h"
#include "remap/key_table.h"
#include "text/growable_buffer.h"

namespace nubric::keymap {

struct KeyMapFile {
  Text path;  // "" when no file was found
  FileStatus status = FileStatus::Missing;
  Text bytes;
};

// %APPDATA%\NUBRIC, the user's own folder of the lookup; "" when %APPDATA% is not set.
Text UserKeyMapFolder(Files& files);

// nubric.ini in %APPDATA%\NUBRIC\, else beside the program: the first of them that exists, read
// or not (a folder of that name in the first place hides a file in the second).
KeyMapFile FindKeyMapFile(Files& files);

// The stamps of both places of the lookup in one: it changes when either file is saved, made or
// deleted, and stays as it is for every other change in their folders.
std::uint32_t KeyMapStamp(Files& files);

// Checks the file found and, when it is to apply, puts its entries in the table in place of
// whatever an earlier file gave it; without a file every button sends its built-in keys again.
// At start (atStart) a file applies with the entries that are in order; a file saved later
// applies only without problems, and one that cannot be read never does: the keys from before
// stay. Returns the message for the user, in the texts' language: every problem, or why the file
// could not be read; "" when there is nothing to say (no file, or one without problems).
// Failed() when memory ran out while it was written.
Text LoadUserKeyMap(const KeyMapFile& file, const AnsiCodePage& codePage, KeyboardLayout& layout,
                    RemapMode mode, bool atStart, const Texts& texts, KeyTable& table);

}  // namespace nubric::keymap
