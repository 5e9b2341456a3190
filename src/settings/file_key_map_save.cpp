/*
 * Merges key map changes into the file's text in memory, then hands the result to the disk step,
 * turning either step's status into one SaveResult.
 */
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
  // Refers to now without a copy, so now must live outside the if. The update and the save get the
  // same base, so the new text is saved against the very file it was made from.
  const keymap::KeyMapFile& base = overwrite ? now : read;
  const keymap::KeyMapUpdate update = keymap::UpdateKeyMap(base.bytes.View(), changes, codePage_);
  // Each error returns before SaveKeyMap is called.
  switch (update.error) {
    case keymap::UpdateError::None: break;
    case keymap::UpdateError::IllFormedFile: return SaveResult::IllFormedFile;
    case keymap::UpdateError::NotInCodePage: return SaveResult::NotInCodePage;
    case keymap::UpdateError::TooManyPrograms: return SaveResult::TooManyPrograms;
    case keymap::UpdateError::TooLarge: return SaveResult::TooLarge;
    default: return SaveResult::Failed;
  }
  switch (keymap::SaveKeyMap(files_, base, update.bytes.View())) {
    case keymap::SaveStatus::Saved: return SaveResult::Saved;
    // Can come back with overwrite too, as base is then only as fresh as the read above.
    case keymap::SaveStatus::ChangedMeanwhile: return SaveResult::ChangedSinceRead;
    case keymap::SaveStatus::AccessDenied: return SaveResult::AccessDenied;
    case keymap::SaveStatus::DiskFull: return SaveResult::DiskFull;
    case keymap::SaveStatus::InUse: return SaveResult::InUse;
    // A status added later ends up here unless it gets its own case.
    default: return SaveResult::Failed;
  }
}

}  // namespace nubric::settings
