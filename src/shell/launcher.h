// The program launcher: starts another program with a show style and waits until it is ready
// for input.
#pragma once

#include <array>
#include <cstdint>

#include "platform/system.h"

namespace nubric {

// The show commands of the style indexes 0 to 6.
extern const std::array<std::uint16_t, 7> ShowStyleTable;
inline constexpr std::int32_t kStyleHidden = 0;  // SW_HIDE
inline constexpr std::int32_t kStyleNormal = 1;  // SW_SHOWNORMAL

class Launcher {
 public:
  explicit Launcher(Processes& processes) : processes_(processes) {}

  // Starts commandLine as a new process with the show command at styleIndex (any other index:
  // this program's own start-up settings); returns its process id, or 0 when nothing was
  // started. Returns once the new program is ready for input, or after 10 s at most.
  std::uint32_t LaunchProgram(const char* commandLine, std::int32_t styleIndex);

  // Starts one of the system's own programs by its full path in the system directory, with
  // arguments (may be empty); 0 when nothing was started, the system directory unreadable
  // included.
  std::uint32_t LaunchSystemProgram(const char* program, const char* arguments,
                                    std::int32_t styleIndex);

 private:
  Processes& processes_;
};

}  // namespace nubric
