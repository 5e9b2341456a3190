/*
 * Logs the retry timer only when it changes, but the key map timer at every start, which replaces
 * the due time: at tick 500, 1000 ms gives 1500.
 */
#include "fake/fake_hidden_window.h"

#include <string>

namespace nubric {

void FakeHiddenWindow::SetRetryTimerEnabled(bool enabled) {
  if (enabled != retryTimerEnabled) {
    log_.Record(std::string("retrytimer ") + (enabled ? "on" : "off"));
  }
  retryTimerEnabled = enabled;
}

void FakeHiddenWindow::StartKeyMapTimer(std::uint32_t milliseconds) {
  log_.Record("keymaptimer start " + std::to_string(milliseconds));
  keyMapTimerDue = clock_.tick + milliseconds;
}

}  // namespace nubric
