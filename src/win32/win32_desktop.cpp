#include "win32/win32_desktop.h"

namespace nubric::win32 {

// GetWindowThreadProcessId answers 0 for a handle that names no window (any more).
WindowKind Win32Desktop::KindOf(std::uintptr_t window) {
  const HWND handle = Handle(window);
  DWORD process = 0;
  if (::GetWindowThreadProcessId(handle, &process) == 0) return WindowKind::Gone;
  if (process == ::GetCurrentProcessId()) return WindowKind::Ours;
  if (!::IsWindowVisible(handle) || ::IsIconic(handle)) return WindowKind::Hidden;
  return (::GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0 ? WindowKind::OnTop
                                                                      : WindowKind::Shown;
}

}  // namespace nubric::win32
