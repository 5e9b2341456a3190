#include "remap/dispatcher.h"

#include "keystring/send_key_string.h"
#include "platform/window_facts.h"
#include "remap/centred_origin.h"

namespace nubric {
namespace {

constexpr std::int32_t kGestureWindowMs = 500;
constexpr std::uint32_t kToggleGuardMs = 2000;
constexpr std::uint32_t kRepeatFilterMs = 150;
constexpr std::uint32_t kBannerMs = 1000;

}  // namespace

Dispatcher::Dispatcher(Keyboard& keyboard, Clock& clock, HotKeySet& hotKeys, const KeyTable& table,
                       Banner& toggleBanner, Screen& screen, ErrorBox& errorBox,
                       ForegroundWindows& foregroundWindows)
    : keyboard_(keyboard),
      clock_(clock),
      hotKeys_(hotKeys),
      table_(table),
      toggleBanner_(toggleBanner),
      screen_(screen),
      errorBox_(errorBox),
      programInFront_(foregroundWindows) {}

// Tick differences wrap with the 49.7-day counter; unsigned subtraction gives the elapsed time
// across the wrap.
std::uint32_t Dispatcher::TicksSince(std::uint32_t earlier) { return clock_.Tick() - earlier; }

// The distance is read signed and taken both ways: while no mute press has been sent yet (the
// tick 0), a counter just short of its wrap counts as within the window too.
bool Dispatcher::WithinGestureWindow() {
  const auto d = static_cast<std::int32_t>(TicksSince(state_.lastMuteTick));
  return d > -kGestureWindowMs && d < kGestureWindowMs;
}

// The banner shows the new state while the thread sleeps.
void Dispatcher::ToggleRemapping() {
  state_.lastToggleTick = clock_.Tick();
  state_.volumeKeysRemapped = !state_.volumeKeysRemapped;
  if (state_.volumeKeysRemapped) {
    toggleBanner_.SetCaption(window_facts::kToggleOn);
    hotKeys_.SetHotKeys(HotKeySetOp::RegisterVolumeKeys);
    // Mute and the 255 button too, when another program held one of them.
    hotKeys_.RegisterMissing();
  } else {
    toggleBanner_.SetCaption(window_facts::kToggleOff);
    hotKeys_.SetHotKeys(HotKeySetOp::ReleaseVolumeKeys);
  }
  toggleBanner_.ShowAt(CentredOrigin(screen_.Width(), window_facts::kToggleBanner.clientWidth),
                       CentredOrigin(screen_.Height(), window_facts::kToggleBanner.clientHeight));
  clock_.Sleep(kBannerMs);
  toggleBanner_.Hide();
}

// The program in front is found at the press, with its own action before the mode's. A button
// that no program's section names sends the mode's keys in every program, so its press does not
// ask which window is in front (under Wine that is a request to the server).
SendResult Dispatcher::SendAction(Button button) {
  const int program = table_.AnyProgramEntry(button) ? programInFront_.Find(table_) : kNoProgram;
  if (SendKeyAction(keyboard_, table_.Action(state_.mode, button, program)) ==
      SendResult::RangeError) {
    return SendResult::RangeError;
  }
  if (button == Button::Mute) state_.lastMuteTick = clock_.Tick();
  return SendResult::Sent;
}

// The error box's own message loop brings the hot-key messages that come while it is open here,
// and they are handled as ever; their errors are not shown again, so that boxes never pile up
// inside each other (each nested one took stack and memory until the stack ran out).
void Dispatcher::ReportRangeError() {
  if (errorBoxOpen_) return;
  errorBoxOpen_ = true;
  errorBox_.ShowError(kRangeErrorText);
  errorBoxOpen_ = false;
}

// Every button of the message sends, in button order. A range error ends the handling of the
// message at the failing send, and goes to the error box.
// The repeat filter compares the times the presses happened: presses that queued while the
// thread was busy (the banner's second, the memory cleanup) are handled back to back, and
// measured at their handling all but the first would look like auto-repeat.
void Dispatcher::HandleHotKey(ButtonSet buttons, std::uint32_t pressTick) {
  if (buttons.Has(Button::Key255) && WithinGestureWindow() &&
      TicksSince(state_.lastToggleTick) > kToggleGuardMs) {
    ToggleRemapping();
    return;
  }

  if (pressTick - state_.lastHotKeyTick < kRepeatFilterMs) return;
  state_.lastHotKeyTick = pressTick;

  for (const Button button : kButtons) {
    if (buttons.Has(button) && SendAction(button) == SendResult::RangeError) {
      ReportRangeError();
      return;
    }
  }
}

}  // namespace nubric
