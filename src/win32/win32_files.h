// The key map file on Windows: the wide-character file and environment functions of kernel32,
// with UTF-8 paths above them.
#pragma once

#include "platform/files.h"

namespace nubric::win32 {

class Win32Files final : public Files {
 public:
  std::string UserDataFolder() override;
  std::string ProgramFolder() override;
  FileStatus ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes) override;
};

}  // namespace nubric::win32
