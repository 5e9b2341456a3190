// A recording fake of the memory-trim timer: "trimtimer on|off" when it changes. It does not
// fire by itself.
#pragma once

#include <string>

#include "fake/call_log.h"
#include "trim/trim_timer.h"

namespace nubric {

class FakeTrimTimer final : public TrimTimer {
 public:
  explicit FakeTrimTimer(CallLog& log) : log_(log) {}

  bool enabled = false;

  void SetTrimTimerEnabled(bool enable) override {
    if (enable != enabled) log_.Record(std::string("trimtimer ") + (enable ? "on" : "off"));
    enabled = enable;
  }

 private:
  CallLog& log_;
};

}  // namespace nubric
