// What the launcher needs of the system: a program started from a command line and waited for
// until it is ready for input.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nubric {

enum class WindowShow : std::uint8_t { Hidden, Normal };

// How the started program's first window is shown, and where it goes when the program leaves its
// place to the system (as the window of a console program does).
struct WindowPlacement {
  WindowShow show;
  std::uint32_t x;
  std::uint32_t y;
};

class Processes {
 public:
  // Starts the command line as a new process with this program's own start-up record changed by
  // the placement; no application name (the first token of the command line names the
  // program), no inherited handles, the system's default error mode, this program's
  // environment and current directory. Then waits until the new program is ready for input, at
  // most inputIdleWaitMs, and lets go of it. Its process id; 0 when nothing was started (and
  // nothing waited for).
  virtual std::uint32_t StartProgram(const char* commandLine, const WindowPlacement& placement,
                                     std::uint32_t inputIdleWaitMs) = 0;
  // Writes the system directory, without a trailing backslash, into buffer and returns its
  // length; 0 when it cannot be read or does not fit.
  virtual std::size_t SystemDirectory(char* buffer, std::size_t capacity) = 0;

 protected:
  ~Processes() = default;
};

}  // namespace nubric
