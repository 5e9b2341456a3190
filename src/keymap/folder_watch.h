// What the program needs to hear of the file system while it runs: that something in one of the
// key map's folders changed, so that a saved file is read again.
#pragma once

#include <cstddef>
#include <span>

#include "text/growable_buffer.h"

namespace nubric {

// The folders the program watches: see keymap::KeyMapFolders.
inline constexpr std::size_t kWatchedFolders = 3;

class FolderWatch {
 public:
  // From now on, every change of a file or subfolder name, size or write time directly in one of
  // the folders (not deeper) is reported to the main window (MainWindowHandlers::OnFolderChanged).
  // Only the folders that exist are watched, but whether they do is looked at again after each
  // change, so a folder made inside one of the others is watched from then on. "" is no folder.
  // Called once.
  virtual void WatchFolders(std::span<const Text, kWatchedFolders> folders) = 0;

 protected:
  ~FolderWatch() = default;
};

}  // namespace nubric
