#include "keymap/key_map_watch.h"

#include <utility>

namespace nubric::keymap {

std::array<Text, kWatchedFolders> KeyMapFolders(Files& files) {
  return {UserKeyMapFolder(files), files.ProgramFolder(), files.UserDataFolder()};
}

// Each change of the file starts the quiet period again, up to the latest time.
std::uint32_t KeyMapWatch::Changed(std::uint32_t stamp, std::uint32_t now) {
  if (std::exchange(stamp_, stamp) == stamp) return 0;
  if (!changed_) firstChange_ = now;
  changed_ = true;
  const std::uint32_t waited = now - firstChange_;
  if (waited + kKeyMapQuietMs <= kKeyMapLatestMs) return kKeyMapQuietMs;
  return waited < kKeyMapLatestMs ? kKeyMapLatestMs - waited : 1;
}

bool KeyMapWatch::RetryRead(FileStatus status, std::uint32_t now) {
  changed_ = false;
  if (!IsPassingFailure(status)) {
    failing_ = false;
    return false;
  }
  if (!failing_) firstFailure_ = now;
  failing_ = now - firstFailure_ < kKeyMapRetryForMs;
  return failing_;
}

FileFound KeyMapWatch::Settle(const KeyMapFile& found) {
  const std::uint32_t digest = FileDigest(found.status, found.path.View(), found.bytes.View());
  const FileFound kind = settled_ ? FileFound::Later : FileFound::First;
  settled_ = true;
  return std::exchange(digest_, digest) == digest ? FileFound::Unchanged : kind;
}

}  // namespace nubric::keymap
