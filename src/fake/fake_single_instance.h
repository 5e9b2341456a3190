// A recording fake of the one-instance claim ("claiminstance NAME"): refused while
// otherInstanceRuns.
#pragma once

#include <string>

#include "fake/call_log.h"
#include "shell/single_instance.h"

namespace nubric {

class FakeSingleInstance final : public SingleInstance {
 public:
  explicit FakeSingleInstance(CallLog& log) : log_(log) {}

  bool otherInstanceRuns = false;

  bool ClaimSingleInstance(const char* name) override {
    log_.Record(std::string("claiminstance ") + name);
    return !otherInstanceRuns;
  }

 private:
  CallLog& log_;
};

}  // namespace nubric
