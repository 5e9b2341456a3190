// The key map file on Windows, written too (CreateFileW, MoveFileExW, CreateDirectoryW): for its
// save. A library of its own, linked only into a program that writes the file.
#pragma once

#include "keymap/files.h"
#include "win32/win32_files.h"

namespace nubric::win32 {

class Win32WritableFiles final : public WritableFiles {
 public:
  Text UserDataFolder() override { return files_.UserDataFolder(); }
  Text ProgramFolder() override { return files_.ProgramFolder(); }
  FileStatus ReadFile(const char* path, std::size_t maxBytes, Text& bytes) override {
    return files_.ReadFile(path, maxBytes, bytes);
  }
  std::uint32_t FileStamp(const char* path) override { return files_.FileStamp(path); }
  WriteStatus WriteWholeFile(const char* path, std::string_view bytes) override;
  WriteStatus MoveOver(const char* from, const char* to) override;
  void RemoveFile(const char* path) override;
  WriteStatus MakeFolder(const char* path) override;

 private:
  Win32Files files_;
};

}  // namespace nubric::win32
