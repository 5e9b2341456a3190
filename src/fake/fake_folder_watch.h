// A fake of the folder watch: it keeps the folders it was given. The test tells the main window
// of each change itself.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "keymap/folder_watch.h"

namespace nubric {

class FakeFolderWatch final : public FolderWatch {
 public:
  std::vector<std::string> watchedFolders;  // as WatchFolders was given them

  void WatchFolders(std::span<const Text, kWatchedFolders> folders) override {
    for (const Text& folder : folders) watchedFolders.emplace_back(folder.View());
  }
};

}  // namespace nubric
