#include "keymap/key_map_reload.h"

#include <algorithm>
#include <utility>

#include "keymap/key_map_start_check.h"

namespace nubric::keymap {
namespace {

ReloadStep WaitFor(std::uint32_t milliseconds) {
  ReloadStep step;
  step.waitMs = milliseconds;
  return step;
}

}  // namespace

std::array<WatchedName, kWatchedFolders> KeyMapFolders(Files& files) {
  return {WatchedName{UserKeyMapFolder(files), kKeyMapFileJoined + 1},
          WatchedName{files.ProgramFolder(), kKeyMapFileJoined + 1},
          WatchedName{files.UserDataFolder(), kUserKeyMapFolderJoined + 1}};
}

std::uint32_t FileDigest(FileStatus status, std::string_view path, std::string_view bytes) {
  std::uint32_t digest = 2166136261u ^ static_cast<std::uint32_t>(status);
  for (const std::string_view part : {path, bytes}) {
    for (const char byte : part) digest = (digest ^ static_cast<std::uint8_t>(byte)) * 16777619u;
  }
  return digest;
}

ReloadStep KeyMapReload::Start(RemapMode mode, std::uint32_t now) {
  mode_ = mode;
  folderWatch_.WatchFolders(KeyMapFolders(files_));
  stamp_ = KeyMapStamp(files_);
  return Read(now);
}

// Each change of the file starts the quiet period again, up to the latest time.
ReloadStep KeyMapReload::FolderChanged(std::uint32_t now) {
  const std::uint32_t stamp = KeyMapStamp(files_);
  if (std::exchange(stamp_, stamp) == stamp) return {};
  if (!changed_) firstChange_ = now;
  changed_ = true;
  const std::uint32_t left =
      kKeyMapLatestMs - std::min(now - firstChange_, kKeyMapLatestMs - 1);  // 1 when overdue
  return WaitFor(std::min(kKeyMapQuietMs, left));
}

ReloadStep KeyMapReload::WaitOver(std::uint32_t now) { return Read(now); }

// A file that is as it was when it was settled last (no file at start, a save that changed
// nothing) is left alone, and says nothing again.
ReloadStep KeyMapReload::Read(std::uint32_t now) {
  changed_ = false;
  KeyMapFile file = FindKeyMapFile(files_);
  if (IsPassingFailure(file.status)) {
    if (!failing_) firstFailure_ = now;
    failing_ = now - firstFailure_ < kKeyMapRetryForMs;
    if (failing_) return WaitFor(kKeyMapRetryMs);
  } else {
    failing_ = false;
  }
  if (Unfinished(file, now)) return WaitFor(kKeyMapRetryMs);
  if (file.status == FileStatus::BeingWritten) file.status = FileStatus::Read;

  const std::uint32_t digest = FileDigest(file.status, file.path.View(), file.bytes.View());
  const bool first = !std::exchange(settled_, true);
  if (std::exchange(digest_, digest) == digest) return {};
  return {.settled = true, .message = Apply(file, first)};
}

// A writer that still has the file open may not have written it whole, and one that writes in
// steps may have closed it after the first: either way the bytes read may be half of a save, in
// order as far as they go (an empty file, the first lines). They count once they have stayed as
// they are for kUnfinishedQuietMs, which the writer's next step would have cut short.
bool KeyMapReload::Unfinished(const KeyMapFile& file, std::uint32_t now) {
  const bool unfinished = file.status == FileStatus::BeingWritten ||
                          (file.status == FileStatus::Read && file.bytes.Empty());
  if (!unfinished) {
    unfinished_ = false;
    return false;
  }
  const std::uint32_t digest = FileDigest(file.status, file.path.View(), file.bytes.View());
  if (!unfinished_ || digest != unfinishedDigest_) {
    unfinished_ = true;
    unfinishedSince_ = now;
    unfinishedDigest_ = digest;
  }
  if (now - unfinishedSince_ < kUnfinishedQuietMs) return true;
  unfinished_ = false;
  return false;
}

// The first file settled since start applies with the entries that are in order: before it the
// buttons send their built-in keys, which is what the others then send. A later one applies only
// without problems, and one that cannot be read never does: the keys from before stay. The
// reading's table is the reader's own until it applies.
Text KeyMapReload::Apply(const KeyMapFile& file, bool first) {
  FileStatus status = file.status;
  if (status == FileStatus::Missing) {
    table_.Clear();
    return {};
  }
  if (status == FileStatus::Read) {
    KeyMapReading reading = CheckKeyMap(file.bytes.View(), codePage_, layout_, mode_);
    if (!reading.outOfMemory) {
      const bool applies = first || reading.problems.Empty();
      if (applies) table_.Replace(std::move(reading.table));
      return ProblemsMessage(file.path.View(), reading.problems, applies, texts_);
    }
    status = FileStatus::Unreadable;
  }
  return FileFailureMessage(file.path.View(), status, first, texts_);
}

}  // namespace nubric::keymap
