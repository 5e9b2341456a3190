#include "win32/win32_desktop.h"

namespace nubric::win32 {

// GetWindowThreadProcessId answers 0 for a handle that names no window (any more). A window that
// never takes the activation (WS_EX_NOACTIVATE: the touch keyboard, which stands in a band in
// front of the ordinary windows without being always on top) cannot take the keyboard either.
// Nor does the notification area: Windows keeps it in the taskbar, always on top, but Wine
// without a window manager shows it as a captioned window of its own in the ordinary band, the
// frontmost of them once the program's icon is in it.
WindowKind Win32Desktop::KindOf(std::uintptr_t window) {
  const HWND handle = Handle(window);
  DWORD process = 0;
  if (::GetWindowThreadProcessId(handle, &process) == 0) return WindowKind::Gone;
  if (process == ::GetCurrentProcessId()) return WindowKind::Ours;
  if (!::IsWindowVisible(handle) || ::IsIconic(handle)) return WindowKind::Hidden;
  char className[32];
  if (::GetClassNameA(handle, className, sizeof className) > 0 &&
      ::lstrcmpA(className, "__winex11_standalone_tray") == 0) {
    return WindowKind::OnTop;
  }
  const LONG exStyle = ::GetWindowLongW(handle, GWL_EXSTYLE);
  return (exStyle & (WS_EX_TOPMOST | WS_EX_NOACTIVATE)) != 0 ? WindowKind::OnTop
                                                             : WindowKind::Shown;
}

}  // namespace nubric::win32
