/*
 * Remembers the window the user came from and gives it the foreground after a box closes.
 * ProgramActivated records it, BoxGone chooses the target, and HandBack can repeat the move until
 * Settled forgets it.
 */
#include "shell/box_foreground.h"

namespace nubric {
namespace {

// Relies on the order of WindowKind: OnTop and Shown must stay last.
bool IsAnotherProgramsShownWindow(WindowKind kind) { return kind >= WindowKind::OnTop; }

}  // namespace

void BoxForeground::ProgramActivated() {
  std::uintptr_t window = desktop_.Frontmost();
  while (window != 0 && desktop_.KindOf(window) != WindowKind::Shown) {
    window = desktop_.Behind(window);
  }
  left_ = window;
}

std::uintptr_t BoxForeground::WindowInFront() {
  const std::uintptr_t window = desktop_.Foreground();
  return IsAnotherProgramsShownWindow(desktop_.KindOf(window)) ? window : 0;
}

void BoxForeground::BoxGone(std::uintptr_t atOpen) {
  pending_ = left_ != 0 ? left_ : atOpen;
  HandBack();
}

bool BoxForeground::HandBack() {
  if (pending_ == 0) return false;
  if (desktop_.KindOf(desktop_.Foreground()) == WindowKind::Ours &&
      IsAnotherProgramsShownWindow(desktop_.KindOf(pending_))) {
    desktop_.SetForeground(pending_);
  }
  return true;
}

}  // namespace nubric
