// The hidden main window: a topmost tool window out of sight, the receiver of the hot keys, the
// owner of the memory-trim timer, the retry timer and the key map timer, the receiver of the key
// map folders' changes. Its procedure hands each of these to the program's handler for it.
#pragma once

#include <windows.h>

#include "remap/hot_key_ids.h"
#include "remap/hot_key_registry.h"
#include "shell/program_windows.h"
#include "trim/trim_timer.h"
#include "win32/owned_window.h"
#include "win32/timer.h"

namespace nubric::win32 {

class HiddenMainWindow final : public HiddenWindow,
                               public TrimTimer,
                               public HotKeyRegistry,
                               public OwnedWindow {
 public:
  explicit HiddenMainWindow(TaskbarEntry& owner);

  void Create(ATOM windowClass, MainWindowHandlers& handlers);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // --- HiddenWindow ---
  void MoveOutOfSight() override;
  void SetRetryTimerEnabled(bool enabled) override { retryTimer_.SetEnabled(enabled); }
  void StartKeyMapTimer(std::uint32_t milliseconds) override;
  // --- TrimTimer ---
  void SetTrimTimerEnabled(bool enabled) override { trimTimer_.SetEnabled(enabled); }

  // --- HotKeyRegistry: the hot keys come to this window ---
  std::uint16_t AddAtom(const char* name) override { return ::GlobalAddAtomA(name); }
  void DeleteAtom(std::uint16_t atom) override { ::GlobalDeleteAtom(atom); }
  bool RegisterHotKey(Button button, std::uint16_t id, std::uint32_t vk) override {
    hotKeyIds_.Registered(button, id);
    return ::RegisterHotKey(OwnedWindow::Handle(), id, 0, vk) != FALSE;
  }
  void UnregisterHotKey(std::uint16_t id) override {
    ::UnregisterHotKey(OwnedWindow::Handle(), id);
  }

 private:
  void OnTimer(WPARAM wParam);
  void OnClose();

  MainWindowHandlers* handlers_ = nullptr;
  HotKeyIds hotKeyIds_;
  Timer trimTimer_;
  Timer retryTimer_;
};

}  // namespace nubric::win32
