#include "keymap/key_map_watch.h"

#include <utility>

namespace nubric::keymap {

std::array<Text, kWatchedFolders> KeyMapFolders(Files& files) {
  return {UserKeyMapFolder(files), files.ProgramFolder(), files.UserDataFolder()};
}

bool KeyMapWatch::Changed(const KeyMapFile& found) {
  const std::uint32_t digest = FileDigest(found.status, found.path.View(), found.bytes.View());
  return std::exchange(digest_, digest) != digest;
}

const char* KeyMapWatch::TakeMessage() {
  if (openNotices_ != 0 || !waiting_ || message_.Empty() || message_.Failed()) return nullptr;
  ++openNotices_;
  waiting_ = false;
  return message_.CStr();
}

}  // namespace nubric::keymap
