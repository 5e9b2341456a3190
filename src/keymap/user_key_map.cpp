#include "keymap/user_key_map.h"

#include <utility>

#include "keymap/key_map_start_check.h"

namespace nubric::keymap {
namespace {

// The lookup's places in its order: 0, then 1. "" for one whose folder is unknown, or whose path
// did not fit in memory: it has no file.
Text KeyMapPath(Files& files, int place) {
  Text path = place == 0 ? UserKeyMapFolder(files) : files.ProgramFolder();
  if (!path.Empty()) path.Append(kKeyMapFileJoined);
  if (path.Failed()) path.Clear();
  return path;
}

}  // namespace

Text UserKeyMapFolder(Files& files) {
  Text userFolder = files.UserDataFolder();
  if (!userFolder.Empty()) userFolder.Append(kUserKeyMapFolderJoined);
  return userFolder;
}

KeyMapFile FindKeyMapFile(Files& files) {
  KeyMapFile file;
  for (int place = 0; place < 2; ++place) {
    Text path = KeyMapPath(files, place);
    if (path.Empty()) continue;
    file.status = files.ReadFile(path.CStr(), kMaxKeyMapFileBytes, file.bytes);
    if (file.status == FileStatus::Missing) continue;
    file.path = std::move(path);
    break;
  }
  return file;
}

std::uint32_t KeyMapStamp(Files& files) {
  std::uint32_t stamp = 0;
  for (int place = 0; place < 2; ++place) {
    const Text path = KeyMapPath(files, place);
    stamp = stamp * 16777619u ^ files.FileStamp(path.CStr());
  }
  return stamp;
}

}  // namespace nubric::keymap
