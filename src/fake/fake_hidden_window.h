// A recording fake of what the logic asks of the hidden main window: "outofsight main-window",
// "close main-window".
#pragma once

#include "fake/call_log.h"
#include "shell/program_windows.h"

namespace nubric {

class FakeHiddenWindow final : public HiddenWindow {
 public:
  explicit FakeHiddenWindow(CallLog& log) : log_(log) {}

  void MoveOutOfSight() override { log_.Record("outofsight main-window"); }
  void Close() override { log_.Record("close main-window"); }

 private:
  CallLog& log_;
};

}  // namespace nubric
