// A recording fake of the run of the program's windows: "windows TITLE" when they are made,
// "loopend" when the run ends. In between it calls messages with the main window's handlers, in
// place of the message loop: the test calls them in the order the system would.
#pragma once

#include <functional>
#include <string>

#include "fake/call_log.h"
#include "shell/program_windows.h"

namespace nubric {

class FakeProgramWindows final : public ProgramWindows {
 public:
  explicit FakeProgramWindows(CallLog& log) : log_(log) {}

  std::function<void(MainWindowHandlers&)> messages;

  void Run(const char* title, MainWindowHandlers& handlers) override {
    log_.Record(std::string("windows ") + title);
    if (messages) messages(handlers);
    log_.Record("loopend");
  }

 private:
  CallLog& log_;
};

}  // namespace nubric
