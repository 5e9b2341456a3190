// TForm: what every form's window has, whichever form it is: created hidden from the form's
// facts, its size and place, showing and hiding, and its activation reported to the
// application.
#pragma once

#include <windows.h>

#include "platform/form_facts.h"
#include "win32/handles.h"
#include "win32/window_procedure.h"

namespace nubric::win32 {

class ApplicationWindow;

// The window styles of a form: what its facts say in Win32 terms.
struct FormStyle {
  DWORD style;
  DWORD exStyle;
  bool systemChoosesPlace;  // CW_USEDEFAULT; otherwise created at 0, 0
};

class FormWindow : public WindowOwner {
 public:
  // The class of a form's window, with the background of its facts.
  static WNDCLASSEXW WindowClass(const form_facts::FormFacts& facts, const wchar_t* className,
                                 HINSTANCE instance);

  void SetClientWidth(int width);
  void SetClientHeight(int height);
  void SetTop(int top);
  void MoveTo(int left, int top);
  int Width() const;
  int Height() const;
  // The ordinary show of the main form: visible and activated.
  void ShowActivated();
  // Visible and in front, leaving the activation and the keyboard focus where they are.
  void ShowWithoutActivation();
  void Hide();
  void MakeTopmost();
  // Gives the window back; the form can be created again afterwards.
  void Destroy() { window_.Reset(); }

 protected:
  FormWindow(ApplicationWindow& application, const form_facts::FormFacts& facts,
             const FormStyle& style)
      : application_(application), facts_(facts), style_(style) {}
  ~FormWindow() = default;

  // Creates the window, hidden, with a client area of the facts' size, owned by the
  // application's window.
  void Create(ATOM windowClass);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
  // The platform's activation first (it gives the form the keyboard focus), then the
  // application hears of it.
  LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
  ApplicationWindow& Application() { return application_; }

 private:
  RECT OuterRect() const;
  void Resize(int width, int height);

  ApplicationWindow& application_;
  const form_facts::FormFacts& facts_;
  FormStyle style_;
};

}  // namespace nubric::win32
