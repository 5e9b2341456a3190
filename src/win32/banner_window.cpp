#include "win32/banner_window.h"

#include "win32/taskbar_entry.h"

namespace nubric::win32 {
namespace {

// A banner never takes the keyboard from the application the user is typing in.
constexpr OwnedWindowStyle kBannerStyle{
    .style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
    .exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
    .systemChoosesPlace = false,
};

}  // namespace

BannerWindow::BannerWindow(TaskbarEntry& owner, const window_facts::WindowFacts& facts,
                           const window_facts::PanelFacts& panel)
    : OwnedWindow(owner, facts, kBannerStyle), facts_(facts), panelFacts_(panel) {}

void BannerWindow::Create(ATOM windowClass, ATOM panelClass) {
  OwnedWindow::Create(windowClass);
  panel_.Create(panelClass, OwnedWindow::Handle(), Owner().Instance(), facts_, panelFacts_);
}

void BannerWindow::Destroy() {
  panel_.Destroy();
  OwnedWindow::Destroy();
}

// Whoever shows a banner holds the thread until it hides it, so the new caption is painted at
// once: no WM_PAINT would be handled meanwhile.
void BannerWindow::ShowAt(std::int32_t left, std::int32_t top) {
  MoveTo(left, top);
  ShowWithoutActivation();
  panel_.PaintNow();
  MakeTopmost();
}

LRESULT BannerWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE: return OnActivate(wParam, lParam);
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_CLOSE: Hide(); return 0;  // only the main window ends the program
  }
  return Default(message, wParam, lParam);
}

}  // namespace nubric::win32
