/*
 * Paints a banner's one line of text in a child window. Create stores the colour, caption, brush
 * and font before the window exists, so that its first paint finds them. SetCaption replaces the
 * text and marks the area as stale, and OnPaint draws everything again from these members.
 */
#include "win32/panel.h"

#include "win32/text.h"

namespace nubric::win32 {
namespace {

HFONT CreatePanelFont(int height) {
  const WideText face(window_facts::kPanelFontFace);
  return ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.Get());
}

// FillRect leaves out the right and bottom edges, so left 0 and right 1 fill one column.
void FillStrip(HDC dc, LONG left, LONG top, LONG right, LONG bottom, int colour) {
  const RECT strip{left, top, right, bottom};
  ::FillRect(dc, &strip, ::GetSysColorBrush(colour));
}

// Light along the top and left edges, shadow along the bottom and right edges, one pixel each;
// the shadow takes the two corners where they meet.
void DrawRaisedBevel(HDC dc, const RECT& r) {
  // In an area 100 wide and 20 high this light row covers x 0 to 98; the shadow column at x 99
  // covers y 0 to 19.
  FillStrip(dc, r.left, r.top, r.right - 1, r.top + 1, COLOR_BTNHIGHLIGHT);
  FillStrip(dc, r.left, r.top, r.left + 1, r.bottom - 1, COLOR_BTNHIGHLIGHT);
  FillStrip(dc, r.left, r.bottom - 1, r.right, r.bottom, COLOR_BTNSHADOW);
  FillStrip(dc, r.right - 1, r.top, r.right, r.bottom, COLOR_BTNSHADOW);
}

}  // namespace

WNDCLASSEXW Panel::WindowClass(HINSTANCE instance, const wchar_t* className) {
  WNDCLASSEXW wc = WindowOwner::WindowClass(instance, className);
  // A resize repaints the whole panel, since the bevel and the centred text move with its size.
  wc.style = CS_HREDRAW | CS_VREDRAW;
  return wc;
}

void Panel::Create(ATOM windowClass, HWND parent, HINSTANCE instance,
                   const window_facts::WindowFacts& banner, const window_facts::PanelFacts& facts) {
  textColour_ = facts.fontColour;
  caption_ = WideText(facts.caption);
  background_.Reset(::CreateSolidBrush(facts.colour));
  font_.Reset(CreatePanelFont(facts.fontHeight));
  ::CreateWindowExW(0, MAKEINTATOM(windowClass), caption_.Get(), WS_CHILD | WS_VISIBLE, 0, 0,
                    banner.clientWidth, banner.clientHeight, parent, nullptr, instance,
                    static_cast<WindowOwner*>(this));
}

Panel::~Panel() { Destroy(); }

void Panel::Destroy() {
  window_.Reset();
  font_.Reset();
  background_.Reset();
}

// PaintNow or the message loop carries out the repaint.
void Panel::SetCaption(const char* utf8) {
  // Painting reads caption_, so setting the window text alone would not change what is seen.
  caption_ = WideText(utf8);
  ::SetWindowTextW(window_.Get(), caption_.Get());
  ::InvalidateRect(window_.Get(), nullptr, FALSE);
}

// UpdateWindow sends WM_PAINT past the message queue and does nothing when no area is stale.
void Panel::PaintNow() { ::UpdateWindow(window_.Get()); }

LRESULT Panel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // WM_PAINT covers every pixel
    case WM_PAINT: OnPaint(); return 0;
  }
  return ::DefWindowProcW(window_.Get(), message, wParam, lParam);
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
  // Declared after painting and so destroyed before it: the previous font goes back into dc while
  // dc is still valid.
  const UniqueSelection font(SelectionKey{dc, ::SelectObject(dc, font_.Get())});
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, textColour_);
  ::DrawTextW(dc, caption_.Get(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace nubric::win32
