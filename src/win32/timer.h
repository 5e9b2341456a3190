// A periodic WM_TIMER on a window: nothing fires while it is stopped, and a fire that comes while
// its handler still runs (a handler that lets a modal loop run) is dropped rather than nested.
#pragma once

#include <windows.h>

#include "win32/handles.h"

namespace nubric::win32 {

class Timer {
 public:
  // id: its WM_TIMER's wParam on the window, which exists from now on.
  void Bind(HWND window, UINT_PTR id) { key_ = {window, id}; }
  UINT_PTR Id() const { return key_.id; }
  // SetTimer on a timer that runs starts its period again.
  void Start(UINT periodMs);
  void Stop() { active_.Reset(); }

  // For a WM_TIMER of this timer.
  template <typename Handler>
  void Fire(Handler&& handler) {
    if (!active_ || running_) return;
    running_ = true;
    const RunningScope scope{running_};
    handler();
  }

 private:
  struct RunningScope {
    bool& running;
    ~RunningScope() { running = false; }
  };

  TimerKey key_{};
  bool running_ = false;
  UniqueTimer active_;
};

}  // namespace nubric::win32
