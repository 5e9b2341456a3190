// How the program was asked to show itself at start (the show command of its start-up record).
// Free of <windows.h>, so that it can be checked on any host.
#pragma once

namespace nubric::win32 {

// A program started minimized (a shortcut set to "Minimized" gives SW_SHOWMINNOACTIVE) shows
// only its minimized taskbar entry; its main window waits until the user first restores it.
constexpr bool StartsMinimized(int showCommand) {
  constexpr int kShowMinimized = 2;    // SW_SHOWMINIMIZED
  constexpr int kMinimize = 6;         // SW_MINIMIZE
  constexpr int kShowMinNoActive = 7;  // SW_SHOWMINNOACTIVE
  return showCommand == kShowMinimized || showCommand == kMinimize ||
         showCommand == kShowMinNoActive;
}

}  // namespace nubric::win32
