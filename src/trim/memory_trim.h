// The memory trim: at each fire of its timer, the memory banner goes up at the top right while
// a 600 MiB block is zero-filled and given back, which makes the system reclaim memory from the
// working sets of other processes. The second fire switches the timer off.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/banner.h"
#include "platform/timers.h"
#include "trim/memory_blocks.h"

namespace nubric {

// Its timer's period, from the start of the timer.
inline constexpr std::uint32_t kTrimIntervalMs = 30000;

// 600 MiB whatever the machine has: backing it pushes other processes' pages out of memory.
inline constexpr std::size_t kTrimBlockBytes = 629145600;

class MemoryTrim {
 public:
  MemoryTrim(Timers& timers, Banner& memoryBanner, Screen& screen, MemoryBlocks& memory);

  // The timer starts; it fires every kTrimIntervalMs.
  void Start() { timers_.StartTimer(TimerId::Trim, kTrimIntervalMs); }
  // One fire of the timer.
  void Fire();

 private:
  Timers& timers_;
  Banner& banner_;
  Screen& screen_;
  MemoryBlocks& memory_;
  std::int32_t fireCount_ = 0;  // since start; never reset
};

}  // namespace nubric
