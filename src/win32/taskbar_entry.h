// The taskbar entry: a zero-sized window, shown but never active, captioned with the program's
// title, the owner of every other window of the program. It creates the windows, shows the
// hidden main window, runs the message loop until that window is closed, and passes the keyboard
// on to the owned window active last when it is itself activated. The key settings window is
// none of its owned windows: its activation is of no account to the main window.
#pragma once

#include <windows.h>

#include <array>

#include "platform/banner.h"
#include "shell/program_windows.h"
#include "win32/banner_window.h"
#include "win32/handles.h"
#include "win32/hidden_main_window.h"
#include "win32/key_settings_dialog.h"
#include "win32/message_boxes.h"
#include "win32/notification_icon.h"
#include "win32/text.h"
#include "win32/window_procedure.h"

namespace nubric::win32 {

class TaskbarEntry final : public ProgramWindows, public Screen, public WindowOwner {
 public:
  // showCommand: how the program was asked to show itself (wWinMain's nCmdShow).
  TaskbarEntry(HINSTANCE instance, int showCommand, const settings::SettingsPlatform& settings);
  ~TaskbarEntry();

  HINSTANCE Instance() const { return instance_; }
  HiddenMainWindow& MainWindow() { return main_; }
  BannerWindow& ToggleBanner() { return toggleBanner_; }
  BannerWindow& MemoryBanner() { return memoryBanner_; }
  MessageBoxes& Boxes() { return boxes_; }
  NotificationIcon& Icon() { return icon_; }
  KeySettingsDialog& KeySettings() { return keySettings_; }

  // --- ProgramWindows ---
  // Shows the main window (or, started minimized, waits for the first restore) and handles
  // messages until the main window is closed; then destroys every window.
  void Run(const char* title, MainWindowHandlers& handlers) override;

  // --- Screen ---
  std::int32_t Width() override { return ::GetSystemMetrics(SM_CXSCREEN); }
  std::int32_t Height() override { return ::GetSystemMetrics(SM_CYSCREEN); }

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
    kIconWindowClass,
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
  void DestroyWindows();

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
  NotificationIcon icon_;
  KeySettingsDialog keySettings_;
  OwnedWindow* lastActive_ = nullptr;  // the owned window active last, if any
  bool awaitingRestore_ = false;  // started minimized: the main window waits for the first restore
  bool closing_ = false;
  MessageBoxes boxes_;
};

}  // namespace nubric::win32
