// A recording fake of the key settings window: "keysettings MODE TITLE" for each opening, the
// mode by its number and the window's title in the language it was given.
#pragma once

#include <string>

#include "fake/call_log.h"
#include "shell/key_settings_window.h"

namespace nubric {

class FakeKeySettingsWindow final : public KeySettingsWindow {
 public:
  explicit FakeKeySettingsWindow(CallLog& log) : log_(log) {}

  void Open(RemapMode mode, const Texts& texts) override {
    log_.Record("keysettings " + std::to_string(static_cast<int>(mode)) + " " + texts.settings[0]);
  }

 private:
  CallLog& log_;
};

}  // namespace nubric
