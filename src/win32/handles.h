// The owned kinds of platform resource of the backend, each a UniqueAny with its closer.
#pragma once

#include <windows.h>

#include "win32/unique_handle.h"

namespace nubric::win32 {

// A kernel object: an event, a thread, a file. INVALID_HANDLE_VALUE, CreateFileW's "none", is
// not the wrapper's; nullptr is.
struct CloseHandleFn {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using UniqueKernelObject = UniqueAny<HANDLE, CloseHandleFn>;

struct DestroyWindowFn {
  void operator()(HWND window) const { ::DestroyWindow(window); }
};
using UniqueWindow = UniqueAny<HWND, DestroyWindowFn>;

struct DeleteGdiObjectFn {
  void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
using UniqueFont = UniqueAny<HFONT, DeleteGdiObjectFn>;
using UniqueBrush = UniqueAny<HBRUSH, DeleteGdiObjectFn>;

struct TimerKey {
  HWND window = nullptr;
  UINT_PTR id = 0;
  friend bool operator==(const TimerKey&, const TimerKey&) = default;
};
struct KillTimerFn {
  void operator()(TimerKey timer) const { ::KillTimer(timer.window, timer.id); }
};
using UniqueTimer = UniqueAny<TimerKey, KillTimerFn>;

struct WindowClassKey {
  ATOM atom = 0;
  HINSTANCE instance = nullptr;
  friend bool operator==(const WindowClassKey&, const WindowClassKey&) = default;
};
struct UnregisterClassFn {
  void operator()(WindowClassKey key) const {
    ::UnregisterClassW(MAKEINTATOM(key.atom), key.instance);
  }
};
using UniqueWindowClass = UniqueAny<WindowClassKey, UnregisterClassFn>;

// BeginPaint's device context, ended with EndPaint; the PAINTSTRUCT lives with the caller.
struct PaintKey {
  HWND window = nullptr;
  const PAINTSTRUCT* paint = nullptr;
  friend bool operator==(const PaintKey&, const PaintKey&) = default;
};
struct EndPaintFn {
  void operator()(PaintKey key) const { ::EndPaint(key.window, key.paint); }
};
using UniquePaint = UniqueAny<PaintKey, EndPaintFn>;

// An object selected into a device context; giving it back selects the previous one again.
struct SelectionKey {
  HDC dc = nullptr;
  HGDIOBJ previous = nullptr;
  friend bool operator==(const SelectionKey&, const SelectionKey&) = default;
};
struct ReselectFn {
  void operator()(SelectionKey key) const { ::SelectObject(key.dc, key.previous); }
};
using UniqueSelection = UniqueAny<SelectionKey, ReselectFn>;

struct UnhookWinEventFn {
  void operator()(HWINEVENTHOOK hook) const { ::UnhookWinEvent(hook); }
};
using UniqueWinEventHook = UniqueAny<HWINEVENTHOOK, UnhookWinEventFn>;

}  // namespace nubric::win32
