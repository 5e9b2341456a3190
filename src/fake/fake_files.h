// A fake of the file system: the files a test puts in it, by path; every other path is
// missing. The reads are kept in order (read), not logged; so are the writes (writes).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "keymap/files.h"

namespace nubric {

class FakeFiles final : public WritableFiles {
 public:
  struct File {
    FileStatus status = FileStatus::Read;
    std::string bytes;
    int lockedReads = 0;          // the next reads find it in use (another program holds it)
    bool openForWriting = false;  // another program has it open for writing: BeingWritten
  };

  std::string userDataFolder = "C:\\Users\\aki\\AppData\\Roaming";
  std::string programFolder = "C:\\Program Files\\NUBRIC";
  std::map<std::string, File> byPath;
  std::vector<std::string> read;  // the paths ReadFile was asked for, in order
  // Every folder exists but these; MakeFolder makes one whose parent is not among them.
  std::set<std::string> missingFolders;
  // A write of the path fails so, after writing half of its bytes; a move to it fails so.
  std::map<std::string, WriteStatus> failingWrites;
  std::map<std::string, WriteStatus> failingMoves;
  // "write PATH", "move FROM TO", "remove PATH", "folder PATH", in order
  std::vector<std::string> writes;

  Text UserDataFolder() override { return Text(userDataFolder); }
  Text ProgramFolder() override { return Text(programFolder); }
  FileStatus ReadFile(const char* path, std::size_t maxBytes, Text& bytes) override;
  // The digest of the file's status and bytes; 0 for none.
  std::uint32_t FileStamp(const char* path) override;
  WriteStatus WriteWholeFile(const char* path, std::string_view bytes) override;
  WriteStatus MoveOver(const char* from, const char* to) override;
  void RemoveFile(const char* path) override;
  WriteStatus MakeFolder(const char* path) override;
};

}  // namespace nubric
