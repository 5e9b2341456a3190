#include "fake/fake_timers.h"

#include <string>

namespace nubric {
namespace {

constexpr std::array<const char*, kTimerCount> kNames = {"trimtimer", "retrytimer", "keymaptimer"};

}  // namespace

void FakeTimers::Fired(TimerId timer) {
  if (due_[Index(timer)]) due_[Index(timer)] = clock_.tick + period_[Index(timer)];
}

void FakeTimers::StartTimer(TimerId timer, std::uint32_t periodMs) {
  log_.Record(std::string(kNames[Index(timer)]) + " start " + std::to_string(periodMs));
  period_[Index(timer)] = periodMs;
  due_[Index(timer)] = clock_.tick + periodMs;
}

void FakeTimers::StopTimer(TimerId timer) {
  if (!due_[Index(timer)]) return;
  log_.Record(std::string(kNames[Index(timer)]) + " stop");
  due_[Index(timer)].reset();
}

}  // namespace nubric
