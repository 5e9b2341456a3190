// Rules of the form layer that need no window, so that the backend, the fakes and the logic
// share them and any host can check them.
#pragma once

#include <cstdint>

namespace nubric {

// The origin on one axis of a window of the given outer size centred on a screen of the given
// size: each half taken toward zero, so a window larger than the screen starts before its edge.
constexpr std::int32_t CentredOrigin(std::int32_t screen, std::int32_t size) {
  return screen / 2 - size / 2;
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

}  // namespace nubric
