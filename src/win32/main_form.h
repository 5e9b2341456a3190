// The window of the main form (TForm1): a tool window out of sight, the receiver of the hot keys,
// the owner of the memory-trim timer; its events go to the program's handlers.
#pragma once

#include <windows.h>

#include "platform/forms.h"
#include "win32/form_window.h"
#include "win32/timer.h"

namespace nubric::win32 {

class MainFormWindow final : public FormWindow, public MainForm {
 public:
  explicit MainFormWindow(ApplicationWindow& application);

  void Create(ATOM windowClass, MainFormEvents& events);
  MainFormEvents* Events() const { return events_; }
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // --- MainForm ---
  WindowRef Handle() override { return reinterpret_cast<WindowRef>(FormWindow::Handle()); }
  void SetClientWidth(std::int32_t width) override { FormWindow::SetClientWidth(width); }
  void SetClientHeight(std::int32_t height) override { FormWindow::SetClientHeight(height); }
  void SetTop(std::int32_t top) override { FormWindow::SetTop(top); }
  void SetTrimTimerEnabled(bool enabled) override { trimTimer_.SetEnabled(enabled); }
  void SetRetryTimerEnabled(bool enabled) override { retryTimer_.SetEnabled(enabled); }

 private:
  void OnTimer(WPARAM wParam);
  void OnClose();

  MainFormEvents* events_ = nullptr;
  Timer trimTimer_;
  Timer retryTimer_;
};

}  // namespace nubric::win32
