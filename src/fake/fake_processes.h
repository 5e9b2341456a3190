// A recording fake of program starts: each start is logged as
// "startprogram CMD hidden|normal at X,Y wait MS" and gets the next process id from 4000 on.
#pragma once

#include <cstdint>
#include <string>

#include "fake/call_log.h"
#include "shell/processes.h"

namespace nubric {

class FakeProcesses final : public Processes {
 public:
  explicit FakeProcesses(CallLog& log) : log_(log) {}

  bool startSucceeds = true;
  std::string systemDirectory = "C:\\windows\\system32";  // "" when it cannot be read

  // An empty command line starts nothing.
  std::uint32_t StartProgram(const char* commandLine, const WindowPlacement& placement,
                             std::uint32_t inputIdleWaitMs) override;
  std::size_t SystemDirectory(char* buffer, std::size_t capacity) override;

 private:
  CallLog& log_;
  std::uint32_t nextProcessId_ = 4000;
};

}  // namespace nubric
