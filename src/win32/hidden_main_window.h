// The hidden main window: a topmost tool window out of sight, the receiver of the hot keys, the
// owner of the program's timers, the receiver of the key map folders' changes. Its procedure
// hands each of these to the program's handler for it.
#pragma once

#include <windows.h>

#include <array>

#include "platform/timers.h"
#include "remap/hot_key_registry.h"
#include "shell/program_windows.h"
#include "win32/owned_window.h"
#include "win32/timer.h"

namespace nubric::win32 {

class HiddenMainWindow final : public HiddenWindow,
                               public Timers,
                               public HotKeyRegistry,
                               public OwnedWindow {
 public:
  explicit HiddenMainWindow(TaskbarEntry& owner);

  void Create(ATOM windowClass, MainWindowHandlers& handlers);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // --- HiddenWindow ---
  void MoveOutOfSight() override;
  void Close() override { ::PostMessageW(OwnedWindow::Handle(), WM_CLOSE, 0, 0); }
  // --- Timers ---
  void StartTimer(TimerId timer, std::uint32_t periodMs) override {
    timers_[static_cast<std::size_t>(timer)].Start(periodMs);
  }
  void StopTimer(TimerId timer) override { timers_[static_cast<std::size_t>(timer)].Stop(); }

  // --- HotKeyRegistry: the hot keys come to this window ---
  std::uint16_t AddAtom(const char* name) override { return ::GlobalAddAtomA(name); }
  void DeleteAtom(std::uint16_t atom) override { ::GlobalDeleteAtom(atom); }
  bool RegisterHotKey(std::uint16_t id, std::uint32_t vk) override {
    return ::RegisterHotKey(OwnedWindow::Handle(), id, 0, vk) != FALSE;
  }
  void UnregisterHotKey(std::uint16_t id) override {
    ::UnregisterHotKey(OwnedWindow::Handle(), id);
  }

 private:
  void OnTimer(WPARAM wParam);
  void OnClose();

  MainWindowHandlers* handlers_ = nullptr;
  std::array<Timer, kTimerCount> timers_;  // by TimerId
};

}  // namespace nubric::win32
