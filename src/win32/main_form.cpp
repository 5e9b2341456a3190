#include "win32/main_form.h"

#include "win32/application.h"
#include "win32/win32_folder_watch.h"

namespace nubric::win32 {
namespace {

constexpr UINT_PTR kTrimTimerId = 1;
constexpr UINT_PTR kRetryTimerId = 2;
constexpr UINT_PTR kKeyMapTimerId = 3;

// A caption with a system menu, nothing else: no minimize, maximize or help button, and a thin
// tool-window frame that cannot be sized; topmost; placed by the system.
constexpr FormStyle kMainFormStyle{
    .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS,
    .exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
    .systemChoosesPlace = true,
};

}  // namespace

MainFormWindow::MainFormWindow(ApplicationWindow& application)
    : FormWindow(application, form_facts::kMainForm, kMainFormStyle),
      trimTimer_(kTrimTimerId, kTrimIntervalMs),
      retryTimer_(kRetryTimerId, kRetryTimerIntervalMs) {}

void MainFormWindow::Create(ATOM windowClass, MainFormEvents& events) {
  events_ = &events;
  FormWindow::Create(windowClass);
  trimTimer_.Bind(FormWindow::Handle());
  retryTimer_.Bind(FormWindow::Handle());
}

LRESULT MainFormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE: return OnActivate(wParam, lParam);
    case WM_HOTKEY:
      events_->WMHotKey(static_cast<std::uint32_t>(wParam),
                        static_cast<std::uint32_t>(::GetMessageTime()));
      return 0;
    case WM_TIMER: OnTimer(wParam); return 0;
    case kFolderChangedMessage: events_->KeyMapChanged(); return 0;
    case WM_CLOSE: OnClose(); return 0;
  }
  return Default(message, wParam, lParam);
}

void MainFormWindow::OnTimer(WPARAM wParam) {
  if (wParam == trimTimer_.Id()) trimTimer_.Fire([this] { events_->Timer1Timer(); });
  if (wParam == retryTimer_.Id()) retryTimer_.Fire([this] { events_->RetryTimerTimer(); });
  if (wParam == kKeyMapTimerId) {
    ::KillTimer(FormWindow::Handle(), kKeyMapTimerId);
    events_->KeyMapTimerTimer();
  }
}

// SetTimer on a timer that runs starts its interval again. It runs out once (OnTimer kills it),
// and the window's destruction kills it too.
void MainFormWindow::StartKeyMapTimer(std::uint32_t milliseconds) {
  ::SetTimer(FormWindow::Handle(), kKeyMapTimerId, milliseconds, nullptr);
}

// Closing the main form ends the program once its handler has run.
void MainFormWindow::OnClose() {
  if (Application().Closing()) return;
  events_->FormClose();
  Application().EndRun();
}

}  // namespace nubric::win32
