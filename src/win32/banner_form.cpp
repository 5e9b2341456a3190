#include "win32/banner_form.h"

#include "platform/form_rules.h"
#include "win32/application.h"

namespace nubric::win32 {
namespace {

// A banner never takes the keyboard from the application the user is typing in.
constexpr FormStyle kBannerStyle{
    .style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
    .exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
    .systemChoosesPlace = false,
};

}  // namespace

BannerWindow::BannerWindow(ApplicationWindow& application, const form_facts::FormFacts& facts,
                           const form_facts::PanelFacts& panel, bool centredAtFirstShow)
    : FormWindow(application, facts, kBannerStyle),
      panelFacts_(panel),
      centredAtFirstShow_(centredAtFirstShow) {}

void BannerWindow::Create(ATOM windowClass, ATOM panelClass) {
  FormWindow::Create(windowClass, this);
  panel_.Create(panelClass, FormWindow::Handle(), Application().Instance(), panelFacts_);
}

void BannerWindow::Destroy() {
  panel_.Destroy();
  FormWindow::Destroy();
}

// The first showing centres by the same rule as the dispatcher, so the banner stands in one
// place every time.
void BannerWindow::Show() {
  if (centredAtFirstShow_ && !ShownBefore()) {
    MoveTo(CentredOrigin(::GetSystemMetrics(SM_CXSCREEN), Width()),
           CentredOrigin(::GetSystemMetrics(SM_CYSCREEN), Height()));
  }
  ShowWithoutActivation();
}

LRESULT BannerWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE: return OnActivate(wParam, lParam);
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_CLOSE: Hide(); return 0;  // only the main form ends the program
  }
  return Default(message, wParam, lParam);
}

}  // namespace nubric::win32
