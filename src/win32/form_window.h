// TForm: the window of one form, created hidden from the form's stored settings, with the
// events the program's handlers hang on (OnActivate, OnClose, OnKeyDown with key preview,
// Timer1's OnTimer) and WM_HOTKEY handed to the form's message methods.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "platform/seam.h"
#include "win32/form_settings.h"
#include "win32/handles.h"
#include "win32/panel.h"
#include "win32/timer.h"

namespace nubric::win32 {

class Application;

class FormWindow {
 public:
  static WNDCLASSEXW WindowClass(const FormSettings& settings, HINSTANCE instance);

  FormWindow(Application& application, FormId id, FormEvents* events, HWND owner);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Handle() const { return window_.Get(); }
  FormEvents* Events() const { return events_; }
  Panel* Panel1() const { return panel_.get(); }
  Timer* Timer1() { return timer1_ ? &*timer1_ : nullptr; }

  void SetClientWidth(int width);
  void SetClientHeight(int height);
  void SetLeft(int left);
  void SetTop(int top);
  int Width() const;
  int Height() const;

  // The ordinary show of the main form: visible and activated.
  void ShowActivated();
  // Visible and in front, leaving the activation and the keyboard focus where they are.
  void ShowWithoutActivation();
  void Hide();
  void SetTopmostNoActivate();

  void Attach(HWND window);
  void Detach();
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void ReportError() noexcept;

 private:
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnHotKey(WPARAM wParam, LPARAM lParam);
  void OnTimer(WPARAM wParam);
  void OnClose();
  RECT OuterRect() const;
  void Resize(int width, int height);
  void MoveTo(int left, int top);

  Application& application_;
  const FormSettings& settings_;
  FormEvents* events_;
  bool shownBefore_ = false;
  std::optional<Timer> timer1_;
  std::unique_ptr<Panel> panel_;
  UniqueWindow window_;
};

}  // namespace nubric::win32
