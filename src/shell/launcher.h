// The program launcher.
#pragma once

#include <array>
#include <cstdint>

namespace nubric {

extern const std::array<std::uint16_t, 7> ShowStyleTable;

// Starts commandLine as a new process with the show command at styleIndex; returns its
// process id, or 0 when nothing was started.
std::uint32_t LaunchProgram(const char* commandLine, std::int32_t styleIndex);

// Starts one of the system's own tools by its full path in the system directory, with
// arguments (may be empty); 0 when nothing was started, the system directory unreadable
// included.
std::uint32_t LaunchSystemProgram(const char* program, const char* arguments,
                                  std::int32_t styleIndex);

}  // namespace nubric
