// How a program is started: the launcher may ask for a show command and a position of the new
// program's first window; everything else of the start-up record is this program's own.
#pragma once

#include <cstdint>

namespace nubric {

struct WindowPlacement {
  std::uint16_t showCommand;
  std::uint32_t x;
  std::uint32_t y;
};

// STARTUPINFO flags: the record's show command and position count.
inline constexpr std::uint32_t kStartfUseShowWindow = 0x00000001;
inline constexpr std::uint32_t kStartfUsePosition = 0x00000004;

// Applies a placement to a start-up record (STARTUPINFOA, or a test's record with the same field
// names): the two flags added, the position and the show command set, every other field kept.
template <typename StartupRecord>
void ApplyPlacement(StartupRecord& record, const WindowPlacement& placement) {
  record.dwFlags |= kStartfUseShowWindow | kStartfUsePosition;
  record.dwX = placement.x;
  record.dwY = placement.y;
  record.wShowWindow = placement.showCommand;
}

}  // namespace nubric
