// A recording fake of the timers: "trimtimer start 30000", "retrytimer stop", "keymaptimer start
// 300" for each start and each stop of one that runs. Timers do not fire by themselves: a test
// calls the handler once the time has come (Due).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "fake/call_log.h"
#include "fake/fake_clock.h"
#include "platform/timers.h"

namespace nubric {

class FakeTimers final : public Timers {
 public:
  FakeTimers(CallLog& log, const FakeClock& clock) : log_(log), clock_(clock) {}

  // When the timer fires next, by the clock's tick; none while it is stopped.
  std::optional<std::uint32_t> Due(TimerId timer) const { return due_[Index(timer)]; }
  bool Running(TimerId timer) const { return due_[Index(timer)].has_value(); }
  // The timer fired: its next fire is a period later.
  void Fired(TimerId timer);

  void StartTimer(TimerId timer, std::uint32_t periodMs) override;
  void StopTimer(TimerId timer) override;

 private:
  static std::size_t Index(TimerId timer) { return static_cast<std::size_t>(timer); }

  CallLog& log_;
  const FakeClock& clock_;
  std::array<std::optional<std::uint32_t>, kTimerCount> due_{};
  std::array<std::uint32_t, kTimerCount> period_{};
};

}  // namespace nubric
