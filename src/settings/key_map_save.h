// What the key settings window hands to the key map file when the user saves: the programs added
// and removed, and per section, per button, the entry the window leaves.
#pragma once

#include <cstdint>
#include <span>

#include "keymap/key_map_update.h"
#include "keymap/user_key_map.h"

namespace nubric::settings {

// A save that fails leaves the file as it was; the reasons after Failed are told to the user.
enum class SaveResult : std::uint8_t {
  Saved,
  ChangedSinceRead,  // another program changed the file since it was read: nothing written
  Failed,            // the file could not be written, for no reason worth telling
  NotRead,           // the file could not be read when the window opened: its entries would go
  AccessDenied,      // this user may not write it or its folder, or it is read-only
  DiskFull,
  InUse,          // another program holds it: in a moment the save may go through
  IllFormedFile,  // bytes that are no text of the file's encoding would change
  NotInCodePage,  // a character the ANSI code page of an ANSI file lacks
  TooManyPrograms,
  TooLarge,
};

class KeyMapSave {
 public:
  // Applies the changes in order to the key map file read (FindKeyMapFile's when the window read
  // it; none found: the user's own, made), whole or not at all. Another program's save since then
  // is left alone, unless overwrite: the changes then go into the file as it is now.
  virtual SaveResult Save(const keymap::KeyMapFile& read,
                          std::span<const keymap::KeyMapChange> changes, bool overwrite) = 0;

 protected:
  ~KeyMapSave() = default;
};

}  // namespace nubric::settings
