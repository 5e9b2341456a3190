// The window procedure of every window class of the form layer, in the scratch-program style:
// the object that owns a window rides on it (GWLP_USERDATA, set at WM_NCCREATE from the
// creation parameter), and each message goes to that object's OnMessage, a switch that hands
// it to a short OnXxx member.
#pragma once

#include <windows.h>

namespace nubric::win32 {

// Owner provides:
//   void Attach(HWND)             at WM_NCCREATE: the object takes ownership of the window;
//   void Detach()                 at WM_NCDESTROY: the window is gone, whoever destroyed it;
//   LRESULT OnMessage(UINT, WPARAM, LPARAM);
template <typename Owner>
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Owner* self = nullptr;
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    self = static_cast<Owner*>(create->lpCreateParams);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->Attach(window);
  } else {
    self = reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  }
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->Detach();
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  return self->OnMessage(message, wParam, lParam);
}

// The class of a form layer's window: its procedure is Owner's.
template <typename Owner>
WNDCLASSEXW WindowClassOf(HINSTANCE instance, const wchar_t* name) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = WindowProcedure<Owner>;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  return wc;
}

}  // namespace nubric::win32
