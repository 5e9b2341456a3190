// TPanel: a child window that fills its form, with a background colour, a one-pixel raised
// bevel and one line of text centred in its own font and colour. Its caption is its window
// text.
#pragma once

#include <windows.h>

#include <string>

#include "win32/handles.h"

namespace nubric::win32 {

class Application;

struct PanelSettings {
  const wchar_t* caption;
  COLORREF background;
  COLORREF textColour;
  int fontHeight;  // negative: the height of the characters in pixels
};

class Panel {
 public:
  static constexpr const wchar_t* kClassName = L"TPanel";
  static WNDCLASSEXW WindowClass(HINSTANCE instance);

  Panel(Application& application, HWND parent, const PanelSettings& settings);
  ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  HWND Handle() const { return window_.Get(); }
  std::wstring Caption() const;
  void SetCaption(const std::wstring& caption);
  // Carries out a repaint that is due before returning.
  void PaintNow();

  void Attach(HWND window);
  void Detach();
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void ReportError() noexcept;

 private:
  LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  void OnPaint();

  Application& application_;
  COLORREF textColour_;
  UniqueBrush background_;
  UniqueFont font_;
  UniqueWindow window_;
};

}  // namespace nubric::win32
