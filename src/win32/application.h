// TApplication: the application object of the form layer. Its own window is the program's
// taskbar entry: zero-sized, shown but never active, captioned with the application title, and
// the owner of every form. It creates the forms, shows the main form, runs the message loop
// until the main form is closed, and shows the error box.
#pragma once

#include <windows.h>

#include <array>

#include "platform/forms.h"
#include "remap/error_box.h"
#include "shell/application.h"
#include "shell/box_foreground.h"
#include "text/growable_buffer.h"
#include "win32/banner_form.h"
#include "win32/handles.h"
#include "win32/main_form.h"
#include "win32/text.h"
#include "win32/win32_desktop.h"
#include "win32/window_procedure.h"

namespace nubric::win32 {

class ApplicationWindow final : public nubric::Application,
                                public Screen,
                                public ErrorBox,
                                public Notices,
                                public WindowOwner {
 public:
  // showCommand: how the program was asked to show itself (wWinMain's nCmdShow).
  ApplicationWindow(HINSTANCE instance, int showCommand);
  ~ApplicationWindow();

  HINSTANCE Instance() const { return instance_; }
  MainFormWindow& Main() { return main_; }
  BannerWindow& ToggleBanner() { return toggleBanner_; }
  BannerWindow& MemoryBanner() { return memoryBanner_; }

  // --- nubric::Application ---
  void Initialize() override;
  void SetTitle(const char* utf8) override;
  void CreateMainForm(MainFormEvents& events) override;
  void CreateToggleBanner() override;
  void CreateMemoryBanner() override;
  // Shows the main form (or, started minimized, waits for the first restore) and handles
  // messages until the main form is closed; then destroys every window.
  void Run() override;

  // --- Screen ---
  std::int32_t Width() override { return ::GetSystemMetrics(SM_CXSCREEN); }
  std::int32_t Height() override { return ::GetSystemMetrics(SM_CYSCREEN); }

  // --- ErrorBox ---
  void ShowError(const char* utf8Text) override;

  // --- Notices ---
  void PostNotice(const char* utf8Text) override;
  void EndNotice() override;

  // --- for the forms ---
  // A form became the active window. FormActivate runs only when the main form was not
  // already the application's focused form: not when the user comes back from another program.
  void FormActivated(FormWindow& form);
  bool Closing() const { return closing_; }
  void EndRun();

  // --- the application window's procedure ---
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static constexpr UINT kShowMainForm = WM_APP + 1;
  static constexpr UINT kFocusActiveForm = WM_APP + 2;
  static constexpr UINT kShowNotice = WM_APP + 3;
  static constexpr UINT kBoxClosed = WM_APP + 4;
  enum WindowClass : std::size_t {
    kApplicationClass,
    kPanelClass,
    kMainFormClass,
    kToggleBannerClass,
    kMemoryBannerClass,
    kWindowClassCount
  };

  ATOM AddWindowClass(WindowClass which, const WNDCLASSEXW& windowClass);
  void AddBannerClass(WindowClass which, const form_facts::FormFacts& facts);
  void ShowMainForm();
  void FocusActiveForm();
  void OnSize(WPARAM wParam);
  void OnSetFocus();
  void OnClose();
  void DestroyWindows();
  void ShowNotice();
  // Ends every box of ours, the error box's and the notice's.
  void EndBoxes();
  // A modal message box owned by the taskbar entry's window, with the application title as
  // caption. Once it is closed, the keyboard goes back to where the user came from
  // (BoxForeground).
  void ShowBox(const wchar_t* text, UINT style);

  HINSTANCE instance_;
  int showCommand_;
  WideText title_;
  // Declared before the forms, so that the classes outlive them; the destructor destroys every
  // window, the taskbar entry's included, before any member goes.
  std::array<UniqueWindowClass, kWindowClassCount> classes_;
  MainFormWindow main_;
  BannerWindow toggleBanner_;
  BannerWindow memoryBanner_;
  bool mainCreated_ = false;
  FormWindow* focused_ = nullptr;
  bool mainShown_ = false;
  bool awaitingRestore_ = false;  // started minimized: the main form waits for the first restore
  bool closing_ = false;
  Text notice_;  // UTF-8, posted and not yet shown
  Win32Desktop desktop_;
  BoxForeground boxForeground_;
  int errorBoxes_ = 0;      // error boxes open
  bool endNotice_ = false;  // the notice is to go once no error box is open
};

}  // namespace nubric::win32
