// The program launcher: starts another program, shown or hidden, and waits until it is ready for
// input.
#pragma once

#include <cstdint>

#include "shell/processes.h"

namespace nubric {

class Launcher {
 public:
  explicit Launcher(Processes& processes) : processes_(processes) {}

  // Starts commandLine as a new process whose first window is shown as asked; returns its
  // process id, or 0 when nothing was started. Returns once the new program is ready for
  // input, or after 10 s at most.
  std::uint32_t LaunchProgram(const char* commandLine, WindowShow show);

  // Starts one of the system's own programs by its full path in the system directory, with
  // arguments (may be empty); 0 when nothing was started, the system directory unreadable
  // included.
  std::uint32_t LaunchSystemProgram(const char* program, const char* arguments, WindowShow show);

 private:
  Processes& processes_;
};

}  // namespace nubric
