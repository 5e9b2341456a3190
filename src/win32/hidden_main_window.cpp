#include "win32/hidden_main_window.h"

#include "win32/private_messages.h"
#include "win32/taskbar_entry.h"

namespace nubric::win32 {
namespace {

constexpr UINT_PTR kTrimTimerId = 1;
constexpr UINT_PTR kRetryTimerId = 2;
constexpr UINT_PTR kKeyMapTimerId = 3;

// A caption with a system menu, nothing else: no minimize, maximize or help button, and a thin
// tool-window frame that cannot be sized; topmost; placed by the system.
constexpr OwnedWindowStyle kHiddenMainWindowStyle{
    .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS,
    .exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
    .systemChoosesPlace = true,
};

}  // namespace

HiddenMainWindow::HiddenMainWindow(TaskbarEntry& owner)
    : OwnedWindow(owner, window_facts::kMainWindow, kHiddenMainWindowStyle),
      trimTimer_(kTrimTimerId, kTrimIntervalMs),
      retryTimer_(kRetryTimerId, kRetryTimerIntervalMs) {}

void HiddenMainWindow::Create(ATOM windowClass, MainWindowHandlers& handlers) {
  handlers_ = &handlers;
  OwnedWindow::Create(windowClass);
  trimTimer_.Bind(OwnedWindow::Handle());
  retryTimer_.Bind(OwnedWindow::Handle());
}

LRESULT HiddenMainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE: return OnActivate(wParam, lParam);
    case WM_HOTKEY:
      handlers_->OnHotKey(hotKeyIds_.ButtonsOf(static_cast<std::uint32_t>(wParam)),
                          static_cast<std::uint32_t>(::GetMessageTime()));
      return 0;
    case WM_TIMER: OnTimer(wParam); return 0;
    case kFolderChanged: handlers_->OnKeyMapSaved(); return 0;
    case WM_CLOSE: OnClose(); return 0;
  }
  return Default(message, wParam, lParam);
}

void HiddenMainWindow::OnTimer(WPARAM wParam) {
  if (wParam == trimTimer_.Id()) trimTimer_.Fire([this] { handlers_->OnTrimTimer(); });
  if (wParam == retryTimer_.Id()) retryTimer_.Fire([this] { handlers_->OnRetryTimer(); });
  if (wParam == kKeyMapTimerId) {
    ::KillTimer(OwnedWindow::Handle(), kKeyMapTimerId);
    handlers_->OnKeyMapTimer();
  }
}

// SetTimer on a timer that runs starts its interval again. It runs out once (OnTimer kills it),
// and the window's destruction kills it too.
void HiddenMainWindow::StartKeyMapTimer(std::uint32_t milliseconds) {
  ::SetTimer(OwnedWindow::Handle(), kKeyMapTimerId, milliseconds, nullptr);
}

// The left stays where the system placed the window, the one thing of it asked of the system.
// A tool window has a least width of its own: the system widens the client area beyond the
// hidden size.
void HiddenMainWindow::MoveOutOfSight() {
  const HWND window = OwnedWindow::Handle();
  RECT placed{};
  ::GetWindowRect(window, &placed);
  const SIZE outer = OuterSize(window_facts::kMainWindowHiddenClientSize,
                               window_facts::kMainWindowHiddenClientSize);
  ::SetWindowPos(window, nullptr, placed.left, window_facts::kMainWindowHiddenTop, outer.cx,
                 outer.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// Closing the main window ends the program once its handler has run.
void HiddenMainWindow::OnClose() {
  if (Owner().Closing()) return;
  handlers_->OnClose();
  Owner().EndRun();
}

}  // namespace nubric::win32
