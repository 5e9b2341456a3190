// The key settings window's save on the key map file itself: the file's new bytes from the key
// map's update, saved whole, never over another program's save unless the user says so.
#pragma once

#include "keymap/ansi_code_page.h"
#include "keymap/files.h"
#include "settings/key_map_save.h"

namespace nubric::settings {

class FileKeyMapSave final : public KeyMapSave {
 public:
  FileKeyMapSave(WritableFiles& files, const keymap::AnsiCodePage& codePage)
      : files_(files), codePage_(codePage) {}

  SaveResult Save(const keymap::KeyMapFile& read, std::span<const keymap::KeyMapChange> changes,
                  bool overwrite) override;

 private:
  WritableFiles& files_;
  const keymap::AnsiCodePage& codePage_;
};

}  // namespace nubric::settings
