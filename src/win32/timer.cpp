#include "win32/timer.h"

namespace nubric::win32 {

// KillTimer leaves a WM_TIMER already queued in place; Fire checks enabled_ for that one.
void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    active_.Reset();
  } else if (::SetTimer(window_, id_, interval_, nullptr) != 0) {
    active_.Reset(TimerKey{window_, id_});
  }
}

}  // namespace nubric::win32
