// The programs with a window open: EnumWindows, and the program file of each visible top-level
// window as the dispatcher finds the program in front.
#pragma once

#include "remap/program_in_front.h"
#include "settings/open_programs.h"

namespace nubric::win32 {

class Win32OpenPrograms final : public settings::OpenPrograms {
 public:
  explicit Win32OpenPrograms(ForegroundWindows& windows) : windows_(windows) {}

  Text ProgramsWithWindows() override;

 private:
  ForegroundWindows& windows_;
};

}  // namespace nubric::win32
