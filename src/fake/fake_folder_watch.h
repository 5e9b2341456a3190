// A fake of the folder watch: it keeps the folders and names it was given. The test tells the
// main window of each change itself.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "keymap/folder_watch.h"

namespace nubric {

class FakeFolderWatch final : public FolderWatch {
 public:
  // As WatchFolders was given them: each folder, a backslash and the name that matters in it; ""
  // for no folder.
  std::vector<std::string> watchedNames;

  void WatchFolders(std::span<const WatchedName, kWatchedFolders> folders) override {
    for (const WatchedName& watched : folders) {
      const std::string folder(watched.folder.View());
      watchedNames.push_back(folder.empty() ? "" : folder + "\\" + watched.name);
    }
  }
};

}  // namespace nubric
