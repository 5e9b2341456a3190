// The taskbar entry: a zero-sized window, shown but never active, captioned with the program's
// title, the owner of every other window of the program. It creates the windows, shows the
// hidden main window, runs the message loop until that window is closed, and shows the boxes:
// the error box and the notices.
#pragma once

#include <windows.h>

#include <array>

#include "platform/banner.h"
#include "remap/error_box.h"
#include "shell/box_foreground.h"
#include "shell/program_windows.h"
#include "text/growable_buffer.h"
#include "win32/banner_window.h"
#include "win32/handles.h"
#include "win32/hidden_main_window.h"
#include "win32/text.h"
#include "win32/win32_desktop.h"
#include "win32/window_procedure.h"

namespace nubric::win32 {

class TaskbarEntry final : public ProgramWindows,
                           public Screen,
                           public ErrorBox,
                           public Notices,
                           public WindowOwner {
 public:
  // showCommand: how the program was asked to show itself (wWinMain's nCmdShow).
  TaskbarEntry(HINSTANCE instance, int showCommand);
  ~TaskbarEntry();

  HINSTANCE Instance() const { return instance_; }
  HiddenMainWindow& MainWindow() { return main_; }
  BannerWindow& ToggleBanner() { return toggleBanner_; }
  BannerWindow& MemoryBanner() { return memoryBanner_; }

  // --- ProgramWindows ---
  // Shows the main window (or, started minimized, waits for the first restore) and handles
  // messages until the main window is closed; then destroys every window.
  void Run(const char* title, MainWindowHandlers& handlers) override;

  // --- Screen ---
  std::int32_t Width() override { return ::GetSystemMetrics(SM_CXSCREEN); }
  std::int32_t Height() override { return ::GetSystemMetrics(SM_CYSCREEN); }

  // --- ErrorBox ---
  void ShowError(const char* utf8Text) override;

  // --- Notices ---
  void PostNotice(const char* utf8Text) override;
  void EndNotice() override;

  // --- for the owned windows ---
  // One of them became the active window. The main window's handler runs only when it was not
  // already the last of them to be active: not when the user comes back from another program.
  void OnOwnedWindowActivated(OwnedWindow& window);
  bool Closing() const { return closing_; }
  void EndRun();

  // --- the taskbar entry's window procedure ---
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  enum WindowClass : std::size_t {
    kTaskbarEntryClass,
    kPanelClass,
    kMainWindowClass,
    kToggleBannerClass,
    kMemoryBannerClass,
    kWindowClassCount
  };

  ATOM AddWindowClass(WindowClass which, const WNDCLASSEXW& windowClass);
  ATOM AddOwnedClass(WindowClass which, const window_facts::WindowFacts& facts);
  void CreateWindows(const char* title, MainWindowHandlers& handlers);
  void OnFirstShow();
  void OnRestored(WPARAM wParam);
  void OnFocus();
  void OnFocusActiveWindow();
  void OnClose();
  void OnShowNotice();
  void DestroyWindows();
  // Ends every box of ours, the error box's and the notice's.
  void EndBoxes();
  // A modal message box owned by the taskbar entry's window, with the title as caption. Once it
  // is closed, the keyboard goes back to where the user came from (BoxForeground).
  void ShowBox(const wchar_t* text, UINT style);

  HINSTANCE instance_;
  int showCommand_;
  WideText title_;
  MainWindowHandlers* handlers_ = nullptr;
  // Declared before the owned windows, so that the classes outlive them; the destructor destroys
  // every window, the taskbar entry's included, before any member goes.
  std::array<UniqueWindowClass, kWindowClassCount> classes_;
  HiddenMainWindow main_;
  BannerWindow toggleBanner_;
  BannerWindow memoryBanner_;
  OwnedWindow* lastActive_ = nullptr;  // the owned window active last, if any
  bool awaitingRestore_ = false;  // started minimized: the main window waits for the first restore
  bool closing_ = false;
  Text notice_;  // UTF-8, posted and not yet shown
  Win32Desktop desktop_;
  BoxForeground boxForeground_;
  int errorBoxes_ = 0;      // error boxes open
  bool endNotice_ = false;  // the notice is to go once no error box is open
};

}  // namespace nubric::win32
