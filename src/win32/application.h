// TApplication: the application object of the form layer. Its own window is the program's
// taskbar entry: zero-sized, shown but never active, captioned with the application title, and
// the owner of every form. It creates the forms, shows the main form and runs the message loop
// until the main form is closed, and it shows the errors that escape a handler.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/seam.h"
#include "win32/form_window.h"
#include "win32/handles.h"

namespace nubric::win32 {

class Application {
 public:
  static constexpr const wchar_t* kClassName = L"TApplication";

  // showCommand: how the program was asked to show itself (wWinMain's nCmdShow).
  Application(HINSTANCE instance, int showCommand);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  HINSTANCE Instance() const { return instance_; }

  void Initialize();
  void SetTitle(std::wstring title);
  // The first form created is the main form.
  void CreateForm(FormId id, FormEvents* events);
  // Shows the main form (or, started minimized, waits for the first restore) and handles
  // messages until the main form is closed; then destroys every window.
  void Run();
  FormWindow* Form(FormId id) const { return forms_[static_cast<std::size_t>(id)].get(); }

  // --- for the forms ---
  bool IsMainForm(const FormWindow& form) const { return &form == main_; }
  // A form became the active window. OnActivate fires only when it was not already the
  // application's focused form: not when the user comes back from another program.
  void FormActivated(FormWindow& form);
  bool Closing() const { return closing_; }
  void EndRun();

  // Inside a catch block: the error box of the platform, the error's text followed by ".",
  // the application title as caption, the error icon.
  void ReportError() noexcept;
  void ShowError(std::string_view utf8Text) noexcept;

  // --- the application window's procedure ---
  void Attach(HWND window);
  void Detach();
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static constexpr UINT kShowMainForm = WM_APP + 1;
  static constexpr UINT kFocusActiveForm = WM_APP + 2;

  void AddWindowClass(const WNDCLASSEXW& windowClass);
  void ShowMainForm();
  void FocusActiveForm();
  void OnSize(WPARAM wParam);
  void OnSetFocus();
  void OnClose();
  void DestroyWindows();

  HINSTANCE instance_;
  int showCommand_;
  std::wstring title_;
  std::vector<UniqueWindowClass> classes_;
  UniqueWindow window_;
  std::array<std::unique_ptr<FormWindow>, 3> forms_;
  FormWindow* main_ = nullptr;
  FormWindow* focused_ = nullptr;
  bool mainShown_ = false;
  bool awaitingRestore_ = false;  // started minimized: the main form waits for the first restore
  bool closing_ = false;
};

}  // namespace nubric::win32
