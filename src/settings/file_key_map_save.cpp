#include "settings/file_key_map_save.h"

#include "keymap/key_map_save.h"
#include "keymap/key_map_update.h"

namespace nubric::settings {

// Overwriting takes the file as it is now for the one read: the changes go into it, so that the
// other program's lines stay too.
SaveResult FileKeyMapSave::Save(const keymap::KeyMapFile& read,
                                std::span<const keymap::KeyMapChange> changes, bool overwrite) {
  keymap::KeyMapFile now;
  if (overwrite) now = keymap::FindKeyMapFile(files_);
  const keymap::KeyMapFile& base = overwrite ? now : read;
  const keymap::KeyMapUpdate update = keymap::UpdateKeyMap(base.bytes.View(), changes, codePage_);
  if (update.error != keymap::UpdateError::None) return SaveResult::Failed;
  switch (keymap::SaveKeyMap(files_, base, update.bytes.View())) {
    case keymap::SaveStatus::Saved: return SaveResult::Saved;
    case keymap::SaveStatus::ChangedMeanwhile: return SaveResult::ChangedSinceRead;
    default: return SaveResult::Failed;
  }
}

}  // namespace nubric::settings
