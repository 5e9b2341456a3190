// What the key settings window hands to the key map file when the user saves: the programs added
// and removed, and per section, per button, the entry the window leaves.
#pragma once

#include <cstdint>
#include <span>

#include "keymap/key_map_update.h"
#include "keymap/user_key_map.h"

namespace nubric::settings {

enum class SaveResult : std::uint8_t {
  Saved,
  ChangedSinceRead,  // another program changed the file since it was read: nothing written
  Failed,            // the file could not be written: it is as it was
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
