#include "keymap/key_map_watch.h"

#include <utility>

namespace nubric::keymap {

std::array<Text, 3> KeyMapFolders(Files& files) {
  return {UserKeyMapFolder(files), files.ProgramFolder(), files.UserDataFolder()};
}

bool KeyMapWatch::Changed(const KeyMapFile& found) {
  const std::uint32_t digest = FileDigest(found.status, found.path.View(), found.bytes.View());
  return std::exchange(digest_, digest) != digest;
}

Text KeyMapWatch::TakeMessage() {
  if (openNotices_ != 0 || message_.Empty() || message_.Failed()) return {};
  ++openNotices_;
  return std::move(message_);
}

}  // namespace nubric::keymap
