/*
 * Every answer comes from byPath, so what a write or move leaves there is what later reads and
 * stamps see. The calls that change something add their line to writes before the outcome is
 * known, so refused ones show up too.
 */
#include "fake/fake_files.h"

#include "keymap/key_map_reload.h"

namespace nubric {
namespace {

// A path without a backslash comes back whole, since rfind then gives npos.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('\\')); }

}  // namespace

FileStatus FakeFiles::ReadFile(const char* path, std::size_t maxBytes, Text& bytes) {
  read.push_back(path);
  const auto it = byPath.find(path);
  if (it == byPath.end()) return FileStatus::Missing;
  // Locked reads come before the status: with lockedReads 2, two reads answer InUse and the third
  // gets the file's own answer.
  if (it->second.lockedReads > 0) {
    --it->second.lockedReads;
    return FileStatus::InUse;
  }
  if (it->second.status != FileStatus::Read) return it->second.status;
  if (it->second.bytes.size() > maxBytes) return FileStatus::TooLarge;
  bytes.Clear();
  bytes.Append(it->second.bytes);
  return it->second.openForWriting ? FileStatus::BeingWritten : FileStatus::Read;
}

std::uint32_t FakeFiles::FileStamp(const char* path) {
  const auto it = byPath.find(path);
  if (it == byPath.end()) return 0;
  return keymap::FileDigest(it->second.status, "", it->second.bytes);
}

WriteStatus FakeFiles::WriteWholeFile(const char* path, std::string_view bytes) {
  writes.push_back(std::string("write ") + path);
  if (missingFolders.contains(FolderOf(path))) return WriteStatus::NoFolder;
  const auto failing = failingWrites.find(path);
  const bool fails = failing != failingWrites.end();
  // Even a failing write replaces the old entry: of 9 bytes, the first 4 stay.
  byPath[path] = {.bytes = std::string(fails ? bytes.substr(0, bytes.size() / 2) : bytes)};
  return fails ? failing->second : WriteStatus::Done;
}

WriteStatus FakeFiles::MoveOver(const char* from, const char* to) {
  writes.push_back(std::string("move ") + from + " " + to);
  const auto failing = failingMoves.find(to);
  if (failing != failingMoves.end()) return failing->second;
  const auto it = byPath.find(from);
  if (it == byPath.end()) return WriteStatus::Failed;
  File moved = it->second;
  // The copy is taken first because erase invalidates it; erasing before storing lets a file moved
  // onto itself survive.
  byPath.erase(it);
  byPath[to] = moved;
  return WriteStatus::Done;
}

void FakeFiles::RemoveFile(const char* path) {
  writes.push_back(std::string("remove ") + path);
  byPath.erase(path);
}

WriteStatus FakeFiles::MakeFolder(const char* path) {
  writes.push_back(std::string("folder ") + path);
  if (missingFolders.contains(FolderOf(path))) return WriteStatus::NoFolder;
  missingFolders.erase(path);
  return WriteStatus::Done;
}

}  // namespace nubric
