// The key map's folder and example file made with kernel32's wide functions, and the file
// opened for editing by the shell (ShellExecuteW's "open": the program the user's system opens
// .ini files with).
#pragma once

#include "shell/notification_area.h"

namespace nubric::win32 {

class Win32Documents final : public Documents {
 public:
  bool MakeFolder(const char* path) override;
  bool WriteNewFile(const char* path, const char* bytes, std::size_t size) override;
  bool Edit(const char* path) override;
};

}  // namespace nubric::win32
