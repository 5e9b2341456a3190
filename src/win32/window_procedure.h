// The window procedure of every window class of the program, in the scratch-program style:
// the object that owns a window rides on it (GWLP_USERDATA, set at WM_NCCREATE from the
// creation parameter), and each message goes to that object's OnMessage, a switch that hands
// it to a short OnXxx member. One procedure serves every kind of owner.
#pragma once

#include <windows.h>

#include "win32/handles.h"

namespace nubric::win32 {

// An object that owns a window of the program. The window is created with the object, as a
// WindowOwner*, for its creation parameter; the object takes it at WM_NCCREATE and lets go of it
// at WM_NCDESTROY, whoever destroyed it. The messages of the destruction still go to OnMessage,
// so a window is destroyed before its owner is half gone: the taskbar entry destroys its own and
// the owned windows' in its destructor, a panel its own in its destructor.
class WindowOwner {
 public:
  WindowOwner(const WindowOwner&) = delete;
  WindowOwner& operator=(const WindowOwner&) = delete;

  HWND Handle() const { return window_.Get(); }

  // The class of an owner's window.
  static WNDCLASSEXW WindowClass(HINSTANCE instance, const wchar_t* name);

 protected:
  WindowOwner() = default;
  ~WindowOwner() = default;

  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  UniqueWindow window_;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace nubric::win32
