// A fake of the file system: the files a test puts in it, by path; every other path is
// missing. The reads are kept in order (read), not logged.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "keymap/files.h"

namespace nubric {

class FakeFiles final : public Files {
 public:
  struct File {
    FileStatus status = FileStatus::Read;
    std::string bytes;
    int lockedReads = 0;  // the next reads find it in use (another program holds it)
    bool openForWriting = false;  // another program has it open for writing: BeingWritten
  };

  std::string userDataFolder = "C:\\Users\\aki\\AppData\\Roaming";
  std::string programFolder = "C:\\Program Files\\NUBRIC";
  std::map<std::string, File> byPath;
  std::vector<std::string> read;  // the paths ReadFile was asked for, in order

  Text UserDataFolder() override { return Text(userDataFolder); }
  Text ProgramFolder() override { return Text(programFolder); }
  FileStatus ReadFile(const char* path, std::size_t maxBytes, Text& bytes) override;
  // The digest of the file's status and bytes; 0 for none.
  std::uint32_t FileStamp(const char* path) override;
};

}  // namespace nubric
