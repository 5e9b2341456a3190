// What the dispatcher needs of the system's time: the 32-bit millisecond tick (GetTickCount;
// wraps after 49.7 days) and a blocking wait.
#pragma once

#include <cstdint>

namespace nubric {

class Clock {
 public:
  virtual std::uint32_t Tick() = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;

 protected:
  ~Clock() = default;
};

}  // namespace nubric
