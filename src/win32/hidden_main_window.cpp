#include "win32/hidden_main_window.h"

#include "win32/private_messages.h"
#include "win32/taskbar_entry.h"

namespace nubric::win32 {
namespace {

// A caption with a system menu, nothing else: no minimize, maximize or help button, and a thin
// tool-window frame that cannot be sized; topmost; placed by the system.
constexpr OwnedWindowStyle kHiddenMainWindowStyle{
    .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS,
    .exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
    .systemChoosesPlace = true,
};

}  // namespace

HiddenMainWindow::HiddenMainWindow(TaskbarEntry& owner)
    : OwnedWindow(owner, window_facts::kMainWindow, kHiddenMainWindowStyle) {}

void HiddenMainWindow::Create(ATOM windowClass, MainWindowHandlers& handlers) {
  handlers_ = &handlers;
  OwnedWindow::Create(windowClass);
  // WM_TIMER's identifier 0 is SetTimer's "none": the timers count from 1.
  for (std::size_t i = 0; i < timers_.size(); ++i) timers_[i].Bind(OwnedWindow::Handle(), i + 1);
}

LRESULT HiddenMainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE: return OnActivate(wParam, lParam);
    case WM_HOTKEY:
      handlers_->OnHotKey(static_cast<std::uint32_t>(wParam),
                          static_cast<std::uint32_t>(::GetMessageTime()));
      return 0;
    case WM_TIMER: OnTimer(wParam); return 0;
    case kFolderChanged: handlers_->OnFolderChanged(); return 0;
    case WM_CLOSE: OnClose(); return 0;
  }
  return Default(message, wParam, lParam);
}

void HiddenMainWindow::OnTimer(WPARAM wParam) {
  Timer& trim = timers_[static_cast<std::size_t>(TimerId::Trim)];
  Timer& retry = timers_[static_cast<std::size_t>(TimerId::HotKeyRetry)];
  Timer& keyMap = timers_[static_cast<std::size_t>(TimerId::KeyMap)];
  if (wParam == trim.Id()) trim.Fire([this] { handlers_->OnTrimTimer(); });
  if (wParam == retry.Id()) retry.Fire([this] { handlers_->OnRetryTimer(); });
  if (wParam == keyMap.Id()) keyMap.Fire([this] { handlers_->OnKeyMapTimer(); });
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
