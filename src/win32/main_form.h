// The window of the main form (TForm1): a tool window out of sight, the receiver of the hot keys,
// the owner of the memory-trim timer, the retry timer and the key map timer, the receiver of the
// key map folders' changes; its events go to the program's handlers.
#pragma once

#include <windows.h>

#include "remap/hot_key_registry.h"
#include "shell/application.h"
#include "trim/trim_timer.h"
#include "win32/form_window.h"
#include "win32/timer.h"

namespace nubric::win32 {

class MainFormWindow final : public MainForm,
                             public TrimTimer,
                             public HotKeyRegistry,
                             public FormWindow {
 public:
  explicit MainFormWindow(ApplicationWindow& application);

  void Create(ATOM windowClass, MainFormEvents& events);
  MainFormEvents* Events() const { return events_; }
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // --- MainForm ---
  void SetClientWidth(std::int32_t width) override { FormWindow::SetClientWidth(width); }
  void SetClientHeight(std::int32_t height) override { FormWindow::SetClientHeight(height); }
  void SetTop(std::int32_t top) override { FormWindow::SetTop(top); }
  void SetRetryTimerEnabled(bool enabled) override { retryTimer_.SetEnabled(enabled); }
  void StartKeyMapTimer(std::uint32_t milliseconds) override;
  // --- TrimTimer ---
  void SetTrimTimerEnabled(bool enabled) override { trimTimer_.SetEnabled(enabled); }

  // --- HotKeyRegistry: the hot keys come to this window ---
  std::uint16_t AddAtom(const char* name) override { return ::GlobalAddAtomA(name); }
  void DeleteAtom(std::uint16_t atom) override { ::GlobalDeleteAtom(atom); }
  bool RegisterHotKey(std::uint16_t id, std::uint32_t vk) override {
    return ::RegisterHotKey(FormWindow::Handle(), id, 0, vk) != FALSE;
  }
  void UnregisterHotKey(std::uint16_t id) override { ::UnregisterHotKey(FormWindow::Handle(), id); }

 private:
  void OnTimer(WPARAM wParam);
  void OnClose();

  MainFormEvents* events_ = nullptr;
  Timer trimTimer_;
  Timer retryTimer_;
};

}  // namespace nubric::win32
