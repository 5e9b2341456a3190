#include "win32/panel.h"

#include "win32/application.h"
#include "win32/window_procedure.h"

namespace nubric::win32 {
namespace {

constexpr const wchar_t* kFontFace = L"ＭＳ Ｐゴシック";

HFONT CreatePanelFont(int height) {
  return ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, kFontFace);
}

void FillStrip(HDC dc, LONG left, LONG top, LONG right, LONG bottom, int colour) {
  const RECT strip{left, top, right, bottom};
  ::FillRect(dc, &strip, ::GetSysColorBrush(colour));
}

// Light along the top and left edges, shadow along the bottom and right edges, one pixel each;
// the shadow takes the two corners where they meet.
void DrawRaisedBevel(HDC dc, const RECT& r) {
  FillStrip(dc, r.left, r.top, r.right - 1, r.top + 1, COLOR_BTNHIGHLIGHT);
  FillStrip(dc, r.left, r.top, r.left + 1, r.bottom - 1, COLOR_BTNHIGHLIGHT);
  FillStrip(dc, r.left, r.bottom - 1, r.right, r.bottom, COLOR_BTNSHADOW);
  FillStrip(dc, r.right - 1, r.top, r.right, r.bottom, COLOR_BTNSHADOW);
}

}  // namespace

WNDCLASSEXW Panel::WindowClass(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = WindowProcedure<Panel>;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  return wc;
}

Panel::Panel(Application& application, HWND parent, const PanelSettings& settings)
    : application_(application),
      textColour_(settings.textColour),
      background_(::CreateSolidBrush(settings.background)),
      font_(CreatePanelFont(settings.fontHeight)) {
  RECT client{};
  ::GetClientRect(parent, &client);
  ::CreateWindowExW(0, kClassName, settings.caption, WS_CHILD | WS_VISIBLE, 0, 0, client.right,
                    client.bottom, parent, nullptr, application.Instance(), this);
}

// The window goes first: its last messages may still paint with the brush and the font.
Panel::~Panel() { window_.Reset(); }

std::wstring Panel::Caption() const {
  const HWND window = window_.Get();
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void Panel::SetCaption(const std::wstring& caption) {
  ::SetWindowTextW(window_.Get(), caption.c_str());
}

void Panel::PaintNow() { ::UpdateWindow(window_.Get()); }

void Panel::Attach(HWND window) { window_.Reset(window); }

void Panel::Detach() { window_.Release(); }

void Panel::ReportError() noexcept { application_.ReportError(); }

LRESULT Panel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: return OnSetText(wParam, lParam);
    case WM_ERASEBKGND: return 1;  // WM_PAINT covers every pixel
    case WM_PAINT: OnPaint(); return 0;
  }
  return ::DefWindowProcW(window_.Get(), message, wParam, lParam);
}

// A new caption makes the panel due for repainting; PaintNow or the message loop carries it out.
LRESULT Panel::OnSetText(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = ::DefWindowProcW(window_.Get(), WM_SETTEXT, wParam, lParam);
  ::InvalidateRect(window_.Get(), nullptr, FALSE);
  return result;
}

void Panel::OnPaint() {
  const HWND window = window_.Get();
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(window, &paint);
  const UniquePaint painting(PaintKey{window, &paint});
  RECT area{};
  ::GetClientRect(window, &area);
  ::FillRect(dc, &area, background_.Get());
  DrawRaisedBevel(dc, area);
  ::InflateRect(&area, -1, -1);
  const UniqueSelection font(SelectionKey{dc, ::SelectObject(dc, font_.Get())});
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, textColour_);
  const std::wstring caption = Caption();
  ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace nubric::win32
