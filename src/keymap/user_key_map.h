// Where the user's key map is: the lookup of its file in the two places, and their stamps.
#pragma once

#include <cstdint>

#include "keymap/files.h"
#include "text/growable_buffer.h"

namespace nubric::keymap {

// The key map file's name in both places of the lookup, and the user's own folder's in %APPDATA%,
// each after the backslash that joins it to its folder.
inline constexpr char kKeyMapFileJoined[] = "\\nubric.ini";
inline constexpr char kUserKeyMapFolderJoined[] = "\\NUBRIC";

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

}  // namespace nubric::keymap
