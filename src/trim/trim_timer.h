// The timer of the memory trim, on the hidden main window: while enabled it fires every
// 30 s, and never into a handler of its own that still runs.
#pragma once

#include <cstdint>

namespace nubric {

inline constexpr std::uint32_t kTrimIntervalMs = 30000;

class TrimTimer {
 public:
  // Enabling a timer that is on already changes nothing.
  virtual void SetTrimTimerEnabled(bool enabled) = 0;

 protected:
  ~TrimTimer() = default;
};

}  // namespace nubric
