// The key map file on Windows: the wide-character file and environment functions of kernel32,
// with UTF-8 paths above them; and the program file of the window in front.
#pragma once

#include "keymap/files.h"
#include "remap/program_in_front.h"

namespace nubric::win32 {

class Win32Files final : public Files {
 public:
  Text UserDataFolder() override;
  Text ProgramFolder() override;
  FileStatus ReadFile(const char* path, std::size_t maxBytes, Text& bytes) override;
  std::uint32_t FileStamp(const char* path) override;
};

// The window in front and the program file of a window's process: GetForegroundWindow, then
// GetWindowThreadProcessId, OpenProcess with the least access that tells the file
// (PROCESS_QUERY_LIMITED_INFORMATION) and QueryFullProcessImageNameW.
class Win32ForegroundWindows final : public ForegroundWindows {
 public:
  std::uintptr_t WindowInFront() override;
  ProgramName ProgramFileName(std::uintptr_t window) override;
};

}  // namespace nubric::win32
