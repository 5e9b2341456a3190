/*
 * Ties each window to the object that owns it, from WM_NCCREATE to WM_NCDESTROY, and passes the
 * messages between them to that object.
 */
#include "win32/window_procedure.h"

namespace nubric::win32 {

WNDCLASSEXW WindowOwner::WindowClass(HINSTANCE instance, const wchar_t* name) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  return wc;
}

LRESULT CALLBACK WindowOwner::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowOwner* self = nullptr;
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    self = static_cast<WindowOwner*>(create->lpCreateParams);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    // Stored before OnMessage sees WM_NCCREATE, so Handle() already works while the window is
    // still being created.
    self->window_.Reset(window);
  } else {
    self = reinterpret_cast<WindowOwner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  }
  // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, when no owner is
  // stored yet.
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // The system is already destroying the window, so the owner only lets go of the handle;
    // OnMessage never sees this message.
    self->window_.Release();
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  return self->OnMessage(message, wParam, lParam);
}

}  // namespace nubric::win32
