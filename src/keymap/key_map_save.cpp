#include "keymap/key_map_save.h"

namespace nubric::keymap {
namespace {

bool Exists(FileStatus status) {
  return status == FileStatus::Read || status == FileStatus::BeingWritten;
}

SaveStatus FromWrite(WriteStatus status) {
  switch (status) {
    case WriteStatus::Done: return SaveStatus::Saved;
    case WriteStatus::NoFolder: return SaveStatus::NoFolder;
    case WriteStatus::AccessDenied: return SaveStatus::AccessDenied;
    case WriteStatus::DiskFull: return SaveStatus::DiskFull;
    case WriteStatus::InUse: return SaveStatus::InUse;
    case WriteStatus::Failed: break;
  }
  return SaveStatus::Failed;
}

// A program that keeps the file open for writing (some editors do) has it BeingWritten with the
// same bytes: the file in force is still the one read.
SaveStatus CheckUnchanged(Files& files, const KeyMapFile& read) {
  const KeyMapFile now = FindKeyMapFile(files);
  switch (now.status) {
    case FileStatus::AccessDenied: return SaveStatus::AccessDenied;
    case FileStatus::InUse: return SaveStatus::InUse;
    case FileStatus::Unreadable: return SaveStatus::Failed;
    default: break;
  }
  const bool same = now.path.View() == read.path.View() &&
                    Exists(now.status) == Exists(read.status) &&
                    now.bytes.View() == read.bytes.View();
  return same ? SaveStatus::Saved : SaveStatus::ChangedMeanwhile;
}

}  // namespace

Text KeyMapSavePath(Files& files, const KeyMapFile& read) {
  if (!read.path.Empty()) return Text(read.path.View());
  Text path = UserKeyMapFolder(files);
  if (!path.Empty()) path.Append(kKeyMapFileJoined);
  if (path.Failed()) path.Clear();
  return path;
}

SaveStatus SaveKeyMap(WritableFiles& files, const KeyMapFile& read, std::string_view bytes) {
  const Text path = KeyMapSavePath(files, read);
  if (path.Empty()) return SaveStatus::NoFolder;
  const SaveStatus unchanged = CheckUnchanged(files, read);
  if (unchanged != SaveStatus::Saved) return unchanged;
  if (read.path.Empty()) {
    const Text folder = UserKeyMapFolder(files);
    const WriteStatus made = files.MakeFolder(folder.CStr());
    if (made != WriteStatus::Done) return FromWrite(made);
  }
  Text unsaved(path.View());
  if (!unsaved.Append(kUnsavedSuffix)) return SaveStatus::Failed;
  WriteStatus status = files.WriteWholeFile(unsaved.CStr(), bytes);
  if (status == WriteStatus::Done) status = files.MoveOver(unsaved.CStr(), path.CStr());
  if (status != WriteStatus::Done) files.RemoveFile(unsaved.CStr());
  return FromWrite(status);
}

}  // namespace nubric::keymap
