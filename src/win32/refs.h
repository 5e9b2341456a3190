// The platform's opaque values as the logic holds them, and back.
#pragma once

#include <windows.h>

#include "platform/refs.h"

namespace nubric::win32 {

inline HWND ToWindow(WindowRef window) { return reinterpret_cast<HWND>(window); }
inline WindowRef FromWindow(HWND window) { return reinterpret_cast<WindowRef>(window); }
inline HANDLE ToHandle(HandleRef handle) { return reinterpret_cast<HANDLE>(handle); }
inline HandleRef FromHandle(HANDLE handle) { return reinterpret_cast<HandleRef>(handle); }

}  // namespace nubric::win32
