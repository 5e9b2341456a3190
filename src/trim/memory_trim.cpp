#include <cstddef>
#include <cstdint>

#include "shell/main_window.h"
#include "shell/main_unit.h"
#include "trim/zero_fill.h"
#include "platform/seam.h"

namespace nubric {
namespace {
constexpr std::uint32_t kGmemFixed = 0;
// 600 MiB whatever the machine has: backing it pushes other processes' pages out of memory.
constexpr std::size_t kTrimBlockBytes = 629145600;
constexpr std::int32_t kBannerMargin = 10;
}  // namespace

// Nothing is dispatched from the show to the hide, so the banner is painted at once and the
// timer cannot fire into its own handler.
void TForm1::Timer1Timer() {
  ++TrimFireCount;
  if (TrimFireCount >= 2) Os().SetTimer1Enabled(false);

  const std::int32_t left = Os().ScreenWidth() - Os().Width(FormId::frm_msg2) - kBannerMargin;
  Os().SetLeft(FormId::frm_msg2, left);
  Os().SetTop(FormId::frm_msg2, kBannerMargin);
  Os().ShowForm(FormId::frm_msg2);
  Os().PaintPanelNow(FormId::frm_msg2);
  Os().SetTopmostNoActivate(FormId::frm_msg2);

  if (void* block = Os().GlobalAlloc(kGmemFixed, kTrimBlockBytes)) {
    ZeroFill(block, kTrimBlockBytes);
    Os().GlobalFree(block);
  }
  Os().HideForm(FormId::frm_msg2);
}

}  // namespace nubric
