// What the program entry needs of the system for its single-instance guard.
#pragma once

namespace nubric {

class SingleInstance {
 public:
  // Claims the instance of the logon session under the name: true when no other process had
  // claimed it, also one that started at the same moment. A claim lasts as long as the process.
  virtual bool ClaimSingleInstance(const char* name) = 0;

 protected:
  ~SingleInstance() = default;
};

}  // namespace nubric
