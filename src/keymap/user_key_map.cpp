#include "keymap/user_key_map.h"

#include <utility>

#include "keymap/key_map_start_check.h"

namespace nubric::keymap {
namespace {

// Each with the backslash that joins it to its folder.
constexpr std::string_view kFileName = "\\nubric.ini";
constexpr std::string_view kUserDataSubfolder = "\\NUBRIC";

// The lookup's places in its order: 0, then 1. "" for one whose folder is unknown, or whose path
// did not fit in memory: it has no file.
Text KeyMapPath(Files& files, int place) {
  Text path = place == 0 ? UserKeyMapFolder(files) : files.ProgramFolder();
  if (!path.Empty()) path.Append(kFileName);
  if (path.Failed()) path.Clear();
  return path;
}

}  // namespace

Text UserKeyMapFolder(Files& files) {
  Text userFolder = files.UserDataFolder();
  if (!userFolder.Empty()) userFolder.Append(kUserDataSubfolder);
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

// The reading's table is the reader's own until it applies: a file with problems saved later
// leaves the table in use as it was.
Text LoadUserKeyMap(const KeyMapFile& file, const AnsiCodePage& codePage, KeyboardLayout& layout,
                    RemapMode mode, bool atStart, const Texts& texts, KeyTable& table) {
  FileStatus status = file.status;
  if (status == FileStatus::Missing) {
    table.Clear();
    return {};
  }
  if (status == FileStatus::Read) {
    KeyMapReading reading = CheckKeyMap(file.bytes.View(), codePage, layout, mode);
    if (!reading.outOfMemory) {
      if (atStart || reading.problems.Empty()) table.Replace(std::move(reading.table));
      return ProblemsMessage(file.path.View(), reading.problems, atStart, texts);
    }
    status = FileStatus::Unreadable;
  }
  return FileFailureMessage(file.path.View(), status, atStart, texts);
}

}  // namespace nubric::keymap
