// Saving the key map file written for the user's choices (key_map_update.h): whole or not at
// all, and never over a save of another program's since the file was read.
#pragma once

#include <cstdint>
#include <string_view>

#include "keymap/files.h"
#include "keymap/user_key_map.h"
#include "text/growable_buffer.h"

namespace nubric::keymap {

enum class SaveStatus : std::uint8_t {
  Saved,
  // The key map in force is no longer the one read: another program saved, made or deleted a
  // file of the lookup since. Nothing is written; the user may read it again, or save anyway
  // with what is there now as what was read.
  ChangedMeanwhile,
  NoFolder,  // %APPDATA% is not set, or its folder, or the file's, does not exist
  // This user may not write the file or its folder, or the file is read-only; replacing a file
  // that another program holds open is refused so too.
  AccessDenied,
  DiskFull,
  InUse,  // another program holds the file: in a moment the save may go through
  Failed,
};

// Where a save of the key map read as file goes: to the file in force, else to nubric.ini in
// %APPDATA%\NUBRIC; "" when %APPDATA% is not set (or memory ran out).
Text KeyMapSavePath(Files& files, const KeyMapFile& read);

// The file's name while it is written, beside the file: the folder watch takes no note of it.
inline constexpr char kUnsavedSuffix[] = ".new";

// Writes bytes as the key map file in place of read (FindKeyMapFile's, when the choices were
// made), after the lookup finds that same file with those same bytes again (or none again): a
// whole new file beside it, then moved over it; %APPDATA%\NUBRIC is made when it is missing.
// Whatever fails, the file in force stays as it was, and no part of the new one is left.
SaveStatus SaveKeyMap(WritableFiles& files, const KeyMapFile& read, std::string_view bytes);

}  // namespace nubric::keymap
