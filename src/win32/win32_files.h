// The key map file on Windows: the wide-character file and environment functions of kernel32,
// with UTF-8 paths above them.
#pragma once

#include "keymap/files.h"

namespace nubric::win32 {

class Win32Files final : public Files {
 public:
  Text UserDataFolder() override;
  Text ProgramFolder() override;
  FileStatus ReadFile(const char* path, std::size_t maxBytes, Text& bytes) override;
};

}  // namespace nubric::win32
