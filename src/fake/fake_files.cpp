#include "fake/fake_files.h"

#include "keymap/key_map_reload.h"

namespace nubric {

FileStatus FakeFiles::ReadFile(const char* path, std::size_t maxBytes, Text& bytes) {
  read.push_back(path);
  const auto it = byPath.find(path);
  if (it == byPath.end()) return FileStatus::Missing;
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

}  // namespace nubric
