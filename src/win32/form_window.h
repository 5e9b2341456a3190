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

class FormWindow {
 public:
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Handle() const { return window_.Get(); }
  // The class of the form's window; its procedure is Owner's.
  template <typename Owner>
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

  void Attach(HWND window) { window_.Reset(window); }
  void Detach() { window_.Release(); }

 protected:
  FormWindow(ApplicationWindow& application, const form_facts::FormFacts& facts,
             const FormStyle& style)
      : application_(application), facts_(facts), style_(style) {}
  ~FormWindow() = default;

  // Creates the window, hidden, with a client area of the facts' size, owned by the
  // application's window; creator is the object the window procedure hands messages to.
  void Create(ATOM windowClass, void* creator);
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
  UniqueWindow window_;
};

template <typename Owner>
WNDCLASSEXW FormWindow::WindowClass(const form_facts::FormFacts& facts, const wchar_t* className,
                                    HINSTANCE instance) {
  WNDCLASSEXW wc = WindowClassOf<Owner>(instance, className);
  wc.hbrBackground = facts.background == form_facts::Background::Black
                         ? static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))
                         : ::GetSysColorBrush(COLOR_BTNFACE);
  return wc;
}

}  // namespace nubric::win32
