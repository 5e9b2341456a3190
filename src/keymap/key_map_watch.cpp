/*
 * Decides when a changed file is read, whether a failed read is repeated and whether the result is
 * new. Changed gives the wait, RetryRead ends that run of changes after a read, and Settle
 * compares the final result with the last one by digest. Times are unsigned, so their differences
 * hold when the counter wraps.
 */
#include "keymap/key_map_watch.h"

#include <algorithm>
#include <utility>

namespace nubric::keymap {

std::array<Text, kWatchedFolders> KeyMapFolders(Files& files) {
  return {UserKeyMapFolder(files), files.ProgramFolder(), files.UserDataFolder()};
}

std::uint32_t FileDigest(FileStatus status, std::string_view path, std::string_view bytes) {
  std::uint32_t digest = 2166136261u ^ static_cast<std::uint32_t>(status);
  for (const std::string_view part : {path, bytes}) {
    for (const char byte : part) digest = (digest ^ static_cast<std::uint8_t>(byte)) * 16777619u;
  }
  return digest;
}

// Each change of the file starts the quiet period again, up to the latest time.
std::uint32_t KeyMapWatch::Changed(std::uint32_t stamp, std::uint32_t now) {
  if (std::exchange(stamp_, stamp) == stamp) return 0;
  if (!changed_) firstChange_ = now;
  changed_ = true;
  // With the first change at 1000 and now 1900, 100 ms are left, less than the quiet period. The
  // cap keeps the result above 0, which would mean no change.
  const std::uint32_t left =
      kKeyMapLatestMs - std::min(now - firstChange_, kKeyMapLatestMs - 1);  // 1 when overdue
  return std::min(kKeyMapQuietMs, left);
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
  // Chosen before settled_ is set. A first result of no file is Unchanged, yet it makes a file
  // found afterwards Later.
  const FileFound kind = settled_ ? FileFound::Later : FileFound::First;
  settled_ = true;
  return std::exchange(digest_, digest) == digest ? FileFound::Unchanged : kind;
}

}  // namespace nubric::keymap
