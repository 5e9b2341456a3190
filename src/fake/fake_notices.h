// A recording fake of the notices: each is logged when it is posted ("notice TEXT"), since where
// the post comes among the other calls is what a test looks at, and kept in posted. Boxes do not
// open or close by themselves: the test tells the main window that one was closed.
#pragma once

#include <string>
#include <vector>

#include "fake/call_log.h"
#include "shell/program_windows.h"

namespace nubric {

class FakeNotices final : public Notices {
 public:
  explicit FakeNotices(CallLog& log) : log_(log) {}

  std::vector<std::string> posted;  // every notice, in order
  int ended = 0;                    // EndNotice calls

  void PostNotice(const char* utf8Text) override {
    log_.Record(std::string("notice ") + utf8Text);
    posted.emplace_back(utf8Text);
  }
  void EndNotice() override {
    log_.Record("endnotice");
    ++ended;
  }

 private:
  CallLog& log_;
};

}  // namespace nubric
