#include "win32/win32_open_programs.h"

#include <windows.h>

namespace nubric::win32 {
namespace {

struct Found {
  ForegroundWindows& windows;
  Text names;
};

// A window the user can come to: visible, not owned by another, with a title; NUBRIC's own are
// left out.
BOOL CALLBACK AddProgramOf(HWND window, LPARAM found) {
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (::IsWindowVisible(window) == FALSE || ::GetWindow(window, GW_OWNER) != nullptr ||
      ::GetWindowTextLengthW(window) == 0 || process == ::GetCurrentProcessId()) {
    return TRUE;
  }
  Found& into = *reinterpret_cast<Found*>(found);
  const ProgramName name = into.windows.ProgramFileName(reinterpret_cast<std::uintptr_t>(window));
  if (!name.Empty()) {
    into.names.Append(name.View());
    into.names.Append('\n');
  }
  return TRUE;
}

}  // namespace

Text Win32OpenPrograms::ProgramsWithWindows() {
  Found found{windows_, {}};
  ::EnumWindows(AddProgramOf, reinterpret_cast<LPARAM>(&found));
  return std::move(found.names);
}

}  // namespace nubric::win32
