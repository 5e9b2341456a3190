// A periodic WM_TIMER on a window: nothing fires while it is disabled, and a fire that comes while
// its handler still runs (a handler that lets a modal loop run) is dropped rather than nested.
#pragma once

#include <windows.h>

#include "win32/handles.h"

namespace nubric::win32 {

class Timer {
 public:
  Timer(UINT_PTR id, UINT interval) : id_(id), interval_(interval) {}

  // The window whose WM_TIMER it is; set once the window exists.
  void Bind(HWND window) { window_ = window; }
  UINT_PTR Id() const { return id_; }
  void SetEnabled(bool enabled);

  // For a WM_TIMER of this timer.
  template <typename Handler>
  void Fire(Handler&& handler) {
    if (!enabled_ || running_) return;
    running_ = true;
    const RunningScope scope{running_};
    handler();
  }

 private:
  struct RunningScope {
    bool& running;
    ~RunningScope() { running = false; }
  };

  HWND window_ = nullptr;
  UINT_PTR id_;
  UINT interval_;
  bool enabled_ = false;
  bool running_ = false;
  UniqueTimer active_;
};

}  // namespace nubric::win32
