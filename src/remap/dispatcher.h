// The hot-key dispatcher: turns each hot-key message into its button's key string, with a
// repeat filter, and switches the remapping of the volume keys off and on again when the mute
// button is followed within 500 ms by the 255 button, showing the new state on the ON/OFF banner.
#pragma once

#include <cstdint>

#include "keystring/keyboard.h"
#include "keystring/send_key_string.h"
#include "platform/banner.h"
#include "remap/clock.h"
#include "remap/error_box.h"
#include "remap/hot_key_set.h"
#include "remap/key_table.h"
#include "remap/program_in_front.h"

namespace nubric {

// Ticks of the 32-bit millisecond counter.
struct RemapState {
  RemapMode mode = RemapMode::Default;
  bool volumeKeysRemapped = true;    // ON: the toggle gesture switches it
  std::uint32_t lastMuteTick = 0;    // when the mute button last finished sending
  std::uint32_t lastToggleTick = 0;  // when the last toggle was accepted
  // When the press of the last message that passed the repeat filter happened (its time stamp).
  std::uint32_t lastHotKeyTick = 0;
};

class Dispatcher {
 public:
  // The table is read at every press; it must outlive the dispatcher.
  Dispatcher(Keyboard& keyboard, Clock& clock, HotKeySet& hotKeys, const KeyTable& table,
             Banner& toggleBanner, Screen& screen, ErrorBox& errorBox,
             ForegroundWindows& foregroundWindows);

  // The mode whose key strings the buttons send from now on.
  void SetMode(RemapMode mode) { state_.mode = mode; }
  // One hot-key message for these buttons, pressed at pressTick (the message's time stamp).
  void HandleHotKey(ButtonSet buttons, std::uint32_t pressTick);

  // Switches the remapping of the volume keys as the gesture does, banner and all.
  void ToggleRemapping();

  const RemapState& State() const { return state_; }

 private:
  bool WithinGestureWindow();
  std::uint32_t TicksSince(std::uint32_t earlier);
  SendResult SendAction(Button button);
  void ReportRangeError();

  Keyboard& keyboard_;
  Clock& clock_;
  HotKeySet& hotKeys_;
  const KeyTable& table_;
  Banner& toggleBanner_;
  Screen& screen_;
  ErrorBox& errorBox_;
  ProgramInFront programInFront_;
  RemapState state_;
  bool errorBoxOpen_ = false;
};

}  // namespace nubric
