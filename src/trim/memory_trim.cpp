#include "trim/memory_trim.h"

#include "platform/window_facts.h"
#include "trim/zero_fill.h"

namespace nubric {

MemoryTrim::MemoryTrim(Timers& timers, Banner& memoryBanner, Screen& screen, MemoryBlocks& memory)
    : timers_(timers), banner_(memoryBanner), screen_(screen), memory_(memory) {}

// Nothing is dispatched from the show to the hide, so the timer cannot fire into its own handler.
void MemoryTrim::Fire() {
  ++fireCount_;
  if (fireCount_ >= 2) timers_.StopTimer(TimerId::Trim);

  constexpr std::int32_t kMargin = window_facts::kMemoryBannerMargin;
  banner_.ShowAt(screen_.Width() - window_facts::kMemoryBanner.clientWidth - kMargin, kMargin);

  if (void* block = memory_.AllocateFixed(kTrimBlockBytes)) {
    ZeroFill(block, kTrimBlockBytes);
    memory_.Free(block);
  }
  banner_.Hide();
}

}  // namespace nubric
