// A recording fake of what the logic asks of the hidden main window: "outofsight main-window",
// "retrytimer on|off" when the retry timer changes, "keymaptimer start MS". Timers do not fire
// by themselves: the test calls the handler once the time has come.
#pragma once

#include <cstdint>
#include <optional>

#include "fake/call_log.h"
#include "fake/fake_clock.h"
#include "shell/program_windows.h"

namespace nubric {

class FakeHiddenWindow final : public HiddenWindow {
 public:
  FakeHiddenWindow(CallLog& log, const FakeClock& clock) : log_(log), clock_(clock) {}

  bool retryTimerEnabled = false;
  // When the key map timer runs out, by the clock's tick; none while it does not run.
  std::optional<std::uint32_t> keyMapTimerDue;

  void MoveOutOfSight() override { log_.Record("outofsight main-window"); }
  void SetRetryTimerEnabled(bool enabled) override;
  void StartKeyMapTimer(std::uint32_t milliseconds) override;

 private:
  CallLog& log_;
  const FakeClock& clock_;
};

}  // namespace nubric
