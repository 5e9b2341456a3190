#include "win32/timer.h"

namespace nubric::win32 {

// KillTimer leaves a WM_TIMER already queued in place; Fire checks that the timer runs for that
// one.
void Timer::Start(UINT periodMs) {
  if (::SetTimer(key_.window, key_.id, periodMs, nullptr) == 0) {
    active_.Reset();
  } else if (!active_) {
    active_.Reset(key_);
  }
}

}  // namespace nubric::win32
