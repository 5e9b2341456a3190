#include "win32/form_window.h"

#include "win32/application.h"
#include "platform/form_rules.h"
#include "win32/window_procedure.h"

namespace nubric::win32 {
namespace {

constexpr UINT_PTR kTimer1Id = 1;
constexpr UINT kFlagsKeepZOrder = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

TShiftState CurrentShiftState() {
  TShiftState shift = 0;
  if (::GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (::GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (::GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  return shift;
}

HBRUSH BackgroundBrush(FormBackground background) {
  if (background == FormBackground::Black) {
    return static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
  }
  return ::GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace

WNDCLASSEXW FormWindow::WindowClass(const FormSettings& settings, HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = WindowProcedure<FormWindow>;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = BackgroundBrush(settings.background);
  wc.lpszClassName = settings.className;
  return wc;
}

FormWindow::FormWindow(Application& application, FormId id, FormEvents* events, HWND owner)
    : application_(application), settings_(SettingsOf(id)), events_(events) {
  RECT outer{0, 0, settings_.clientWidth, settings_.clientHeight};
  ::AdjustWindowRectEx(&outer, settings_.style, FALSE, settings_.exStyle);
  const int x = settings_.systemChoosesPlace ? CW_USEDEFAULT : 0;
  const int y = settings_.systemChoosesPlace ? CW_USEDEFAULT : 0;
  ::CreateWindowExW(settings_.exStyle, settings_.className, settings_.text, settings_.style, x, y,
                    outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                    application.Instance(), this);
  if (settings_.timer1Interval != 0) {
    timer1_.emplace(window_.Get(), kTimer1Id, settings_.timer1Interval);
  }
  if (settings_.panel) {
    panel_ = std::make_unique<Panel>(application, window_.Get(), *settings_.panel);
  }
}

// The timer and the panel go before the window they live on, and the window before the rest
// of this object, which its last messages still reach.
FormWindow::~FormWindow() {
  timer1_.reset();
  panel_.reset();
  window_.Reset();
}

RECT FormWindow::OuterRect() const {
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
  Resize(outer.right - outer.left + width - client.right, outer.bottom - outer.top);
}

void FormWindow::SetClientHeight(int height) {
  RECT client{};
  ::GetClientRect(window_.Get(), &client);
  const RECT outer = OuterRect();
  Resize(outer.right - outer.left, outer.bottom - outer.top + height - client.bottom);
}

void FormWindow::SetLeft(int left) { MoveTo(left, OuterRect().top); }

void FormWindow::SetTop(int top) { MoveTo(OuterRect().left, top); }

int FormWindow::Width() const {
  const RECT outer = OuterRect();
  return outer.right - outer.left;
}

int FormWindow::Height() const {
  const RECT outer = OuterRect();
  return outer.bottom - outer.top;
}

void FormWindow::ShowActivated() {
  shownBefore_ = true;
  ::ShowWindow(window_.Get(), SW_SHOWNORMAL);
}

void FormWindow::ShowWithoutActivation() {
  if (settings_.centredAtFirstShow && !shownBefore_) {
    MoveTo(CentredOrigin(::GetSystemMetrics(SM_CXSCREEN), Width()),
           CentredOrigin(::GetSystemMetrics(SM_CYSCREEN), Height()));
  }
  shownBefore_ = true;
  ::ShowWindow(window_.Get(), SW_SHOWNOACTIVATE);
  ::SetWindowPos(window_.Get(), HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void FormWindow::Hide() { ::ShowWindow(window_.Get(), SW_HIDE); }

void FormWindow::SetTopmostNoActivate() {
  ::SetWindowPos(window_.Get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

void FormWindow::Attach(HWND window) { window_.Reset(window); }

void FormWindow::Detach() { window_.Release(); }

void FormWindow::ReportError() noexcept { application_.ReportError(); }

LRESULT FormWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(window_.Get(), message, wParam, lParam);
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE: return OnActivate(wParam, lParam);
    case WM_MOUSEACTIVATE: return OnMouseActivate(wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return OnKeyDown(message, wParam, lParam);
    case WM_HOTKEY: return OnHotKey(wParam, lParam);
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_CLOSE: OnClose(); return 0;
  }
  return Default(message, wParam, lParam);
}

// The platform's activation first (it gives the form the keyboard focus), then the event.
LRESULT FormWindow::OnActivate(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = Default(WM_ACTIVATE, wParam, lParam);
  if (LOWORD(wParam) != WA_INACTIVE) application_.FormActivated(*this);
  return result;
}

LRESULT FormWindow::OnMouseActivate(WPARAM wParam, LPARAM lParam) {
  if (settings_.exStyle & WS_EX_NOACTIVATE) return MA_NOACTIVATE;
  return Default(WM_MOUSEACTIVATE, wParam, lParam);
}

// Key preview: the form's OnKeyDown sees the key first and may swallow it by setting it to 0.
LRESULT FormWindow::OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam) {
  if (settings_.keyPreview && events_ != nullptr) {
    std::uint16_t key = static_cast<std::uint16_t>(wParam);
    events_->OnKeyDown(key, CurrentShiftState());
    if (key == 0) return 0;
    wParam = key;
  }
  return Default(message, wParam, lParam);
}

LRESULT FormWindow::OnHotKey(WPARAM wParam, LPARAM lParam) {
  if (events_ != nullptr) {
    TMessage record{WM_HOTKEY, static_cast<std::uint32_t>(wParam),
                    static_cast<std::int32_t>(lParam), 0};
    if (events_->Dispatch(record)) return record.Result;
  }
  return Default(WM_HOTKEY, wParam, lParam);
}

void FormWindow::OnTimer(WPARAM wParam) {
  if (!timer1_ || wParam != timer1_->Id()) return;
  timer1_->Fire([this] {
    if (events_ != nullptr) events_->OnTimer1();
  });
}

// Closing the main form ends the program once its OnClose has run; a banner is only hidden.
void FormWindow::OnClose() {
  if (!application_.IsMainForm(*this)) {
    Hide();
    return;
  }
  if (application_.Closing()) return;
  if (events_ != nullptr) events_->OnClose();
  application_.EndRun();
}

}  // namespace nubric::win32
