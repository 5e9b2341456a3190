// Rules of the form layer that need no window, kept apart so that they can be checked on any
// host: where a form centred by the layer goes, and which start-up show commands leave the
// main form unshown.
#pragma once

#include <algorithm>
#include <cstdint>

namespace nubric::win32 {

// The origin on one axis of a form of the given outer size centred on a screen of the given
// size: (screen - size) div 2, raised to 0 when the form is larger than the screen.
constexpr std::int32_t CentredOrigin(std::int32_t screen, std::int32_t size) {
  return std::max<std::int32_t>(0, (screen - size) / 2);
}

// A program started minimized (a shortcut set to "Minimized" gives SW_SHOWMINNOACTIVE) shows
// only its minimized taskbar entry; its main form waits until the user first restores it.
constexpr bool StartsMinimized(int showCommand) {
  constexpr int kShowMinimized = 2;    // SW_SHOWMINIMIZED
  constexpr int kMinimize = 6;         // SW_MINIMIZE
  constexpr int kShowMinNoActive = 7;  // SW_SHOWMINNOACTIVE
  return showCommand == kShowMinimized || showCommand == kMinimize ||
         showCommand == kShowMinNoActive;
}

}  // namespace nubric::win32
