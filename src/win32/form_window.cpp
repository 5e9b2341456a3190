/*
 * Turns a form's facts and style into a Win32 window, then sizes, moves and shows it through calls
 * on window_. No geometry is cached: each getter and setter asks the system for the current
 * rectangle, so changes made elsewhere are respected. Create has to come before the calls that use
 * the window. Activation runs through OnActivate to the application object.
 */
#include "win32/form_window.h"

#include "win32/application.h"
#include "win32/text.h"

namespace nubric::win32 {
namespace {

// With SWP_NOZORDER the null insert-after window is ignored, so sizing or moving a topmost form
// leaves it topmost.
constexpr UINT kFlagsKeepZOrder = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

}  // namespace

WNDCLASSEXW FormWindow::WindowClass(const form_facts::FormFacts& facts, const wchar_t* className,
                                    HINSTANCE instance) {
  WNDCLASSEXW wc = WindowOwner::WindowClass(instance, className);
  // Both brushes belong to the system, so nobody has to delete them.
  wc.hbrBackground = facts.background == form_facts::Background::Black
                         ? static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))
                         : ::GetSysColorBrush(COLOR_BTNFACE);
  return wc;
}

void FormWindow::Create(ATOM windowClass) {
  // With a frame, left and top turn negative, hence the differences below; a bare popup of 149 by
  // 48 stays 149 by 48.
  RECT outer{0, 0, facts_.clientWidth, facts_.clientHeight};
  ::AdjustWindowRectEx(&outer, style_.style, FALSE, style_.exStyle);
  const int place = style_.systemChoosesPlace ? CW_USEDEFAULT : 0;
  const WideText text(facts_.text);
  ::CreateWindowExW(style_.exStyle, MAKEINTATOM(windowClass), text.Get(), style_.style, place,
                    place, outer.right - outer.left, outer.bottom - outer.top,
                    application_.Handle(), nullptr, application_.Instance(),
                    static_cast<WindowOwner*>(this));
}

LRESULT FormWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(window_.Get(), message, wParam, lParam);
}

LRESULT FormWindow::OnActivate(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default(WM_ACTIVATE, wParam, lParam);
  // The low word holds the state; the high word only tells whether the window is minimized.
  if (LOWORD(wParam) != WA_INACTIVE) application_.FormActivated(*this);
  return result;
}

RECT FormWindow::OuterRect() const {
  // Zeroed, so a failed query yields width and height 0.
  RECT outer{};
  ::GetWindowRect(window_.Get(), &outer);
  return outer;
}

void FormWindow::Resize(int width, int height) {
  ::SetWindowPos(window_.Get(), nullptr, 0, 0, width, height, SWP_NOMOVE | kFlagsKeepZOrder);
}

void FormWindow::MoveTo(int left, int top) {
  ::SetWindowPos(window_.Get(), nullptr, left, top, 0, 0, SWP_NOSIZE | kFlagsKeepZOrder);
}

// The outer size follows from the frame: it changes by as much as the client area is to change.
void FormWindow::SetClientWidth(int width) {
  RECT client{};
  ::GetClientRect(window_.Get(), &client);
  const RECT outer = OuterRect();
  // Outer 200, client 193, wanted 150: 200 + 150 - 193 = 157, keeping the 7 of frame.
  Resize(outer.right - outer.left + width - client.right, outer.bottom - outer.top);
}

void FormWindow::SetClientHeight(int height) {
  RECT client{};
  ::GetClientRect(window_.Get(), &client);
  const RECT outer = OuterRect();
  Resize(outer.right - outer.left, outer.bottom - outer.top + height - client.bottom);
}

void FormWindow::SetTop(int top) { MoveTo(OuterRect().left, top); }

int FormWindow::Width() const {
  const RECT outer = OuterRect();
  return outer.right - outer.left;
}

int FormWindow::Height() const {
  const RECT outer = OuterRect();
  return outer.bottom - outer.top;
}

void FormWindow::ShowActivated() { ::ShowWindow(window_.Get(), SW_SHOWNORMAL); }

// Showing alone would not raise a window that is already visible, so the second call does.
void FormWindow::ShowWithoutActivation() {
  ::ShowWindow(window_.Get(), SW_SHOWNOACTIVATE);
  ::SetWindowPos(window_.Get(), HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void FormWindow::Hide() { ::ShowWindow(window_.Get(), SW_HIDE); }

void FormWindow::MakeTopmost() {
  ::SetWindowPos(window_.Get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

}  // namespace nubric::win32
