// What the program needs to hear of the file system while it runs: that the one file or
// subfolder that matters in one of the key map's folders changed, so that a saved file is read
// again, and that nothing else in those folders wakes it.
#pragma once

#include <cstddef>
#include <span>

#include "text/growable_buffer.h"

namespace nubric {

// The folders the program watches: see keymap::KeyMapFolders.
inline constexpr std::size_t kWatchedFolders = 3;

// A folder, and the name directly in it whose changes matter there.
struct WatchedName {
  Text folder;  // "" is no folder
  // A file or subfolder, in any letter case, as the file system takes names; a lasting text.
  const char* name = "";
};

class FolderWatch {
 public:
  // From now on, every change of a watched name in its folder (not deeper) is reported to the
  // main window (MainWindowHandlers::OnFolderChanged): made, deleted, renamed to or from it,
  // written, a new size. Changes of other names are not, save when the system lost track of what
  // changed (any of them may have been a watched one). Only the folders that exist are watched,
  // but whether they do is looked at again after each change reported, so a folder made inside
  // another under the name watched there is watched from then on. Called once.
  virtual void WatchFolders(std::span<const WatchedName, kWatchedFolders> folders) = 0;

 protected:
  ~FolderWatch() = default;
};

}  // namespace nubric
