// A recording fake of the error box ("errorbox TEXT"). While it is open, whileOpen runs: the
// messages its modal loop hands on.
#pragma once

#include <functional>
#include <string>

#include "fake/call_log.h"
#include "remap/error_box.h"

namespace nubric {

class FakeErrorBox final : public ErrorBox {
 public:
  explicit FakeErrorBox(CallLog& log) : log_(log) {}

  std::function<void()> whileOpen;

  void ShowError(const char* utf8Text) override {
    log_.Record(std::string("errorbox ") + utf8Text);
    if (whileOpen) whileOpen();
  }

 private:
  CallLog& log_;
};

}  // namespace nubric
