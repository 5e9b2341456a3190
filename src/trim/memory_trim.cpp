#include "trim/memory_trim.h"

#include "platform/form_facts.h"
#include "trim/zero_fill.h"

namespace nubric {

MemoryTrim::MemoryTrim(MainForm& mainForm, Banner& memoryBanner, Screen& screen,
                       MemoryBlocks& memory)
    : mainForm_(mainForm), banner_(memoryBanner), screen_(screen), memory_(memory) {}

// Nothing is dispatched from the show to the hide, so the timer cannot fire into its own handler.
void MemoryTrim::Fire() {
  ++fireCount_;
  if (fireCount_ >= 2) mainForm_.SetTrimTimerEnabled(false);

  constexpr std::int32_t kMargin = form_facts::kMemoryBannerMargin;
  banner_.ShowAt(screen_.Width() - banner_.Width() - kMargin, kMargin);

  if (void* block = memory_.AllocateFixed(form_facts::kTrimBlockBytes)) {
    ZeroFill(block, form_facts::kTrimBlockBytes);
    memory_.Free(block);
  }
  banner_.Hide();
}

}  // namespace nubric
