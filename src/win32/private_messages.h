// The messages the program posts to its own windows, in one list so that no two share a number.
#pragma once

#include <windows.h>

namespace nubric::win32 {

// To the taskbar entry's window.
inline constexpr UINT kShowMainWindow = WM_APP + 1;     // a minimized start was first restored
inline constexpr UINT kFocusActiveWindow = WM_APP + 2;  // the taskbar entry got the keyboard
inline constexpr UINT kShowNotice = WM_APP + 3;         // a notice was posted
inline constexpr UINT kBoxClosed = WM_APP + 4;          // what a box's closing brought is over
// To the hidden main window, from the folder watch's thread: a watched folder changed.
inline constexpr UINT kFolderChanged = WM_APP + 5;
// To the notification icon's window, from the notification area: the user did something to the
// icon.
inline constexpr UINT kIconMessage = WM_APP + 6;

}  // namespace nubric::win32
