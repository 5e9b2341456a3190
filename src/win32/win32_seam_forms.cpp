// The form-layer half of the backend: each call goes to the form it names; a form that does
// not exist (yet) takes no effect and reads as zero or empty.
#include "win32/text.h"
#include "win32/win32_seam.h"

namespace nubric::win32 {

void Win32Seam::ApplicationInitialize() { application_.Initialize(); }

// The seam carries text as UTF-8 and the form layer holds it wide, so the conversion happens here
// and in the two panel caption methods.
void Win32Seam::SetApplicationTitle(const std::string& utf8Title) {
  application_.SetTitle(Widen(utf8Title));
}

void Win32Seam::CreateForm(FormId form, FormEvents* events) {
  application_.CreateForm(form, events);
}

void Win32Seam::RunApplication() { application_.Run(); }

// The HWND crosses the seam as an integer, and 0 means that there is no window.
WindowRef Win32Seam::FormHandle(FormId form) {
  const FormWindow* window = application_.Form(form);
  return window ? reinterpret_cast<WindowRef>(window->Handle()) : 0;
}

void Win32Seam::SetClientWidth(FormId form, std::int32_t width) {
  if (FormWindow* window = application_.Form(form)) window->SetClientWidth(width);
}

void Win32Seam::SetClientHeight(FormId form, std::int32_t height) {
  if (FormWindow* window = application_.Form(form)) window->SetClientHeight(height);
}

void Win32Seam::SetLeft(FormId form, std::int32_t left) {
  if (FormWindow* window = application_.Form(form)) window->SetLeft(left);
}

void Win32Seam::SetTop(FormId form, std::int32_t top) {
  if (FormWindow* window = application_.Form(form)) window->SetTop(top);
}

// A missing form gives no error: centring one by (ScreenWidth() - Width()) / 2 on a 1920-pixel
// screen would yield 960.
std::int32_t Win32Seam::Width(FormId form) {
  const FormWindow* window = application_.Form(form);
  return window ? window->Width() : 0;
}

std::int32_t Win32Seam::Height(FormId form) {
  const FormWindow* window = application_.Form(form);
  return window ? window->Height() : 0;
}

void Win32Seam::ShowForm(FormId form) {
  if (FormWindow* window = application_.Form(form)) window->ShowWithoutActivation();
}

void Win32Seam::HideForm(FormId form) {
  if (FormWindow* window = application_.Form(form)) window->Hide();
}

std::string Win32Seam::PanelCaption(FormId form) {
  const FormWindow* window = application_.Form(form);
  // Either lookup can come back null, the form or its panel; the caller then gets the same empty
  // string as for a panel without text.
  const Panel* panel = window ? window->Panel1() : nullptr;
  return panel ? Narrow(panel->Caption()) : std::string();
}

void Win32Seam::SetPanelCaption(FormId form, const std::string& utf8Caption) {
  const FormWindow* window = application_.Form(form);
  if (Panel* panel = window ? window->Panel1() : nullptr) panel->SetCaption(Widen(utf8Caption));
}

// A thread in Sleep dispatches no WM_PAINT, so a caption that must show during a sleep is set
// first and then painted through this call.
void Win32Seam::PaintPanelNow(FormId form) {
  const FormWindow* window = application_.Form(form);
  if (Panel* panel = window ? window->Panel1() : nullptr) panel->PaintNow();
}

void Win32Seam::SetTopmostNoActivate(FormId form) {
  if (FormWindow* window = application_.Form(form)) window->SetTopmostNoActivate();
}

void Win32Seam::SetTimer1Enabled(bool enabled) {
  // The timer is looked up on Form1 alone. A call made before that form exists is dropped, not
  // remembered, so enabling has to follow CreateForm.
  FormWindow* window = application_.Form(FormId::Form1);
  if (Timer* timer = window ? window->Timer1() : nullptr) timer->SetEnabled(enabled);
}

// The primary monitor's full width in pixels, not that of the whole desktop.
std::int32_t Win32Seam::ScreenWidth() { return ::GetSystemMetrics(SM_CXSCREEN); }

std::int32_t Win32Seam::ScreenHeight() { return ::GetSystemMetrics(SM_CYSCREEN); }

}  // namespace nubric::win32
