// What the key settings window hands to the key map file when the user saves: per section, per
// button, the entry the window leaves.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "keymap/user_key_map.h"
#include "remap/button.h"

namespace nubric::settings {

struct KeyChange {
  std::string_view section;  // "Default", "A", "B" or a program's file name, UTF-8
  Button button;
  bool remove;            // no entry: the button sends the built-in keys (a program's: the mode's)
  std::string_view keys;  // the entry's key string, UTF-8, when not removed
};

enum class SaveResult : std::uint8_t {
  Saved,
  ChangedSinceRead,  // another program changed the file since it was read: nothing written
  Failed,            // the file could not be written: it is as it was
};

class KeyMapSave {
 public:
  // Changes the entries in the key map file at path (read: what it held when the window read it),
  // whole or not at all; a file that holds other bytes now is left alone unless overwrite.
  virtual SaveResult Save(const char* path, const keymap::KeyMapFile& read,
                          std::span<const KeyChange> changes, bool overwrite) = 0;

 protected:
  ~KeyMapSave() = default;
};

}  // namespace nubric::settings
