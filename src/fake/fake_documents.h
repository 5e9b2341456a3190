// A recording fake of the documents the key map's menu item makes and opens: "makefolder P",
// "writenew P" (a file that is there already is refused) and "edit P". What it writes is kept
// in written, by path.
#pragma once

#include <map>
#include <set>
#include <string>

#include "fake/call_log.h"
#include "shell/notification_area.h"

namespace nubric {

class FakeDocuments final : public Documents {
 public:
  explicit FakeDocuments(CallLog& log) : log_(log) {}

  bool folderMade = true;          // MakeFolder's answer
  bool hasEditor = true;           // Edit's answer: the system has an editor for .ini files
  std::set<std::string> existing;  // files there already, besides the ones written
  std::map<std::string, std::string> written;

  bool MakeFolder(const char* path) override {
    log_.Record(std::string("makefolder ") + path);
    return folderMade;
  }
  bool WriteNewFile(const char* path, const char* bytes, std::size_t size) override {
    log_.Record(std::string("writenew ") + path);
    if (existing.count(path) != 0 || written.count(path) != 0) return false;
    written[path] = std::string(bytes, size);
    return true;
  }
  bool Edit(const char* path) override {
    log_.Record(std::string("edit ") + path);
    return hasEditor;
  }

 private:
  CallLog& log_;
};

}  // namespace nubric
