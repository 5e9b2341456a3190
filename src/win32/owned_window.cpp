/*
 * Turns the facts and style of a window into a Win32 window, then moves, shows and hides it. The
 * class from WindowClass has to be registered first, since Create takes the resulting atom; the
 * later calls act on the handle in window_. OnActivate adds a report to the owner after the
 * default handling.
 */
#include "win32/owned_window.h"

#include "win32/taskbar_entry.h"
#include "win32/text.h"

namespace nubric::win32 {

WNDCLASSEXW OwnedWindow::WindowClass(const window_facts::WindowFacts& facts,
                                     const wchar_t* className, HINSTANCE instance) {
  WNDCLASSEXW wc = WindowOwner::WindowClass(instance, className);
  wc.hbrBackground = facts.background == window_facts::Background::Black
                         ? static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))
                         : ::GetSysColorBrush(COLOR_BTNFACE);
  return wc;
}

SIZE OwnedWindow::OuterSize(int clientWidth, int clientHeight) const {
  // The frame pushes left and top below zero, so the size is a difference: a 3-pixel frame around
  // a width of 100 gives -3 to 103, hence 106.
  RECT outer{0, 0, clientWidth, clientHeight};
  ::AdjustWindowRectEx(&outer, style_.style, FALSE, style_.exStyle);
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

void OwnedWindow::Create(ATOM windowClass) {
  const SIZE outer = OuterSize(facts_.clientWidth, facts_.clientHeight);
  // The system honours CW_USEDEFAULT for overlapped windows only; a pop-up would land at 0, 0.
  const int place = style_.systemChoosesPlace ? CW_USEDEFAULT : 0;
  const WideText text(facts_.text);
  ::CreateWindowExW(style_.exStyle, MAKEINTATOM(windowClass), text.Get(), style_.style, place,
                    place, outer.cx, outer.cy, owner_.Handle(), nullptr, owner_.Instance(),
                    static_cast<WindowOwner*>(this));
}

LRESULT OwnedWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(window_.Get(), message, wParam, lParam);
}

LRESULT OwnedWindow::OnActivate(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default(WM_ACTIVATE, wParam, lParam);
  // The high word tells whether the window is minimized, so only the low word is compared.
  if (LOWORD(wParam) != WA_INACTIVE) owner_.OnOwnedWindowActivated(*this);
  return result;
}

void OwnedWindow::MoveTo(int left, int top) {
  ::SetWindowPos(window_.Get(), nullptr, left, top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void OwnedWindow::ShowActivated() { ::ShowWindow(window_.Get(), SW_SHOWNORMAL); }

// HWND_TOP raises the window without making it topmost.
void OwnedWindow::ShowWithoutActivation() {
  ::ShowWindow(window_.Get(), SW_SHOWNOACTIVATE);
  ::SetWindowPos(window_.Get(), HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void OwnedWindow::Hide() { ::ShowWindow(window_.Get(), SW_HIDE); }

void OwnedWindow::MakeTopmost() {
  ::SetWindowPos(window_.Get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

}  // namespace nubric::win32
