#include "shell/box_foreground.h"

namespace nubric {
namespace {

// Relies on the order of WindowKind: OnTop and Shown must stay last.
bool IsAnotherProgramsShownWindow(WindowKind kind) { return kind >= WindowKind::OnTop; }

}  // namespace

// The taskbar, clicked on the way, takes the foreground too; the user does not work there.
void BoxForeground::ForegroundSeen(std::uintptr_t window) {
  if (desktop_.KindOf(window) == WindowKind::Shown) left_ = window;
}

std::uintptr_t BoxForeground::WindowInFront() {
  const std::uintptr_t window = desktop_.Foreground();
  return IsAnotherProgramsShownWindow(desktop_.KindOf(window)) ? window : 0;
}

void BoxForeground::BoxGone(std::uintptr_t atOpen) {
  atOpen_ = atOpen;
  pending_ = true;
  HandBack();
}

// The way is looked up at each hand-back: the window may have closed since the box went.
bool BoxForeground::HandBack() {
  if (!pending_) return false;
  if (desktop_.KindOf(desktop_.Foreground()) == WindowKind::Ours) {
    const std::uintptr_t window = WayBack();
    if (window != 0) desktop_.SetForeground(window);
  }
  return true;
}

std::uintptr_t BoxForeground::WayBack() {
  const std::uintptr_t known = left_ != 0 ? left_ : atOpen_;
  return IsAnotherProgramsShownWindow(desktop_.KindOf(known)) ? known : FrontmostShown();
}

std::uintptr_t BoxForeground::FrontmostShown() {
  std::uintptr_t window = desktop_.Frontmost();
  while (window != 0 && desktop_.KindOf(window) != WindowKind::Shown) {
    window = desktop_.Behind(window);
  }
  return window;
}

}  // namespace nubric
