// The start-up record (STARTUPINFOA) of a started program: this program's own, with the
// launcher's placement of the first window. Free of <windows.h>, so that it can be checked on any
// host with a record of the same field names.
#pragma once

#include <cstdint>

#include "shell/processes.h"

namespace nubric::win32 {

// STARTUPINFO flags: the record's show command and position count.
inline constexpr std::uint32_t kStartfUseShowWindow = 0x00000001;
inline constexpr std::uint32_t kStartfUsePosition = 0x00000004;

// The show commands SW_HIDE and SW_SHOWNORMAL.
constexpr std::uint16_t ShowCommandOf(WindowShow show) {
  return show == WindowShow::Hidden ? 0 : 1;
}

// The two flags added, the position and the show command set, every other field kept.
template <typename StartupRecord>
void ApplyPlacement(StartupRecord& record, const WindowPlacement& placement) {
  record.dwFlags |= kStartfUseShowWindow | kStartfUsePosition;
  record.dwX = placement.x;
  record.dwY = placement.y;
  record.wShowWindow = ShowCommandOf(placement.show);
}

}  // namespace nubric::win32
