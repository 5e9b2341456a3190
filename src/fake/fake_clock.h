// A recording fake of the clock: the tick is a setting a test moves on, and a sleep moves it on
// by its length ("sleep 1000").
#pragma once

#include <cstdint>

#include "fake/call_log.h"
#include "remap/clock.h"

namespace nubric {

class FakeClock final : public Clock {
 public:
  explicit FakeClock(CallLog& log) : log_(log) {}

  std::uint32_t tick = 0;

  std::uint32_t Tick() override { return tick; }
  void Sleep(std::uint32_t milliseconds) override;

 private:
  CallLog& log_;
};

}  // namespace nubric
