// The panel of a banner (class TPanel): a child window that fills the banner, with a background
// colour, a one-pixel raised bevel and one line of text centred in its own font and colour. Its
// caption is kept here and painted from here; the window text carries it too, for whoever reads
// the window.
#pragma once

#include <windows.h>

#include <cstddef>

#include "platform/window_facts.h"
#include "win32/handles.h"
#include "win32/text.h"
#include "win32/window_procedure.h"

namespace nubric::win32 {

class Panel final : public WindowOwner {
 public:
  static WNDCLASSEXW WindowClass(HINSTANCE instance, const wchar_t* className);

  Panel() = default;
  ~Panel();

  // Creates the panel's window over the whole client area of parent, a banner of these facts.
  void Create(ATOM windowClass, HWND parent, HINSTANCE instance,
              const window_facts::WindowFacts& banner, const window_facts::PanelFacts& facts);
  void SetCaption(const char* utf8);
  // Carries out a repaint that is due before returning.
  void PaintNow();
  // The window first: its last messages may still paint with the brush and the font.
  void Destroy();

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnPaint();

  COLORREF textColour_ = 0;
  WideText caption_;
  UniqueBrush background_;
  UniqueFont font_;
};

}  // namespace nubric::win32
