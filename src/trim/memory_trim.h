// The memory trim: at each fire of its timer, the memory banner goes up at the top right while
// a 600 MiB block is zero-filled and given back, which makes the system reclaim memory from the
// working sets of other processes. The second fire switches the timer off.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/banner.h"
#include "trim/memory_blocks.h"
#include "trim/trim_timer.h"

namespace nubric {

// 600 MiB whatever the machine has: backing it pushes other processes' pages out of memory.
inline constexpr std::size_t kTrimBlockBytes = 629145600;

class MemoryTrim {
 public:
  MemoryTrim(TrimTimer& timer, Banner& memoryBanner, Screen& screen, MemoryBlocks& memory);

  // One fire of the timer.
  void Fire();

 private:
  TrimTimer& timer_;
  Banner& banner_;
  Screen& screen_;
  MemoryBlocks& memory_;
  std::int32_t fireCount_ = 0;  // since start; never reset
};

}  // namespace nubric
