/*
 * Sleeps without waiting: the length is logged and added to tick, which wraps around at 32 bits.
 */
#include "fake/fake_clock.h"

#include <string>

namespace nubric {

void FakeClock::Sleep(std::uint32_t milliseconds) {
  log_.Record("sleep " + std::to_string(milliseconds));
  tick += milliseconds;
}

}  // namespace nubric
