// What each window owned by the taskbar entry has, the hidden main window and the banners:
// created hidden with the client size of its facts, moved and shown without reading anything
// back, and its activation reported to the taskbar entry.
#pragma once

#include <windows.h>

#include "platform/window_facts.h"
#include "win32/handles.h"
#include "win32/window_procedure.h"

namespace nubric::win32 {

class TaskbarEntry;

// The window styles of an owned window: what its facts say in Win32 terms.
struct OwnedWindowStyle {
  DWORD style;
  DWORD exStyle;
  bool systemChoosesPlace;  // CW_USEDEFAULT; otherwise created at 0, 0
};

class OwnedWindow : public WindowOwner {
 public:
  // The class of an owned window, with the background of its facts.
  static WNDCLASSEXW WindowClass(const window_facts::WindowFacts& facts, const wchar_t* className,
                                 HINSTANCE instance);

  void MoveTo(int left, int top);
  // The ordinary show: visible and activated.
  void ShowActivated();
  // Visible and in front, leaving the activation and the keyboard focus where they are.
  void ShowWithoutActivation();
  void Hide();
  void MakeTopmost();
  // Gives the window back; it can be created again afterwards.
  void Destroy() { window_.Reset(); }

 protected:
  OwnedWindow(TaskbarEntry& owner, const window_facts::WindowFacts& facts,
              const OwnedWindowStyle& style)
      : owner_(owner), facts_(facts), style_(style) {}
  ~OwnedWindow() = default;

  // Creates the window, hidden, with a client area of the facts' size, owned by the taskbar
  // entry's window.
  void Create(ATOM windowClass);
  // The outer size of a client area of this size, by the window's frame.
  SIZE OuterSize(int clientWidth, int clientHeight) const;
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
  // The platform's activation first (it gives the window the keyboard focus), then the taskbar
  // entry hears of it.
  LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
  TaskbarEntry& Owner() { return owner_; }

 private:
  TaskbarEntry& owner_;
  const window_facts::WindowFacts& facts_;
  OwnedWindowStyle style_;
};

}  // namespace nubric::win32
