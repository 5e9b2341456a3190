#include "trim/memory_trim.h"

#include "platform/window_facts.h"
#include "trim/zero_fill.h"

namespace nubric {

MemoryTrim::MemoryTrim(TrimTimer& timer, Banner& memoryBanner, Screen& screen, MemoryBlocks& memory)
    : timer_(timer), banner_(memoryBanner), screen_(screen), memory_(memory) {}

// Nothing is dispatched from the show to the hide, so the timer cannot fire into its own handler.
void MemoryTrim::Fire() {
  ++fireCount_;
  if (fireCount_ >= 2) timer_.SetTrimTimerEnabled(false);

  constexpr std::int32_t kMargin = window_facts::kMemoryBannerMargin;
  banner_.ShowAt(screen_.Width() - window_facts::kMemoryBanner.clientWidth - kMargin, kMargin);

  if (void* block = memory_.AllocateFixed(kTrimBlockBytes)) {
    ZeroFill(block, kTrimBlockBytes);
    memory_.Free(block);
  }
  banner_.Hide();
}

}  // namespace nubric
