// A recording fake of the key map file's save: "save PATH" and a line per change, "  SECTION
// BUTTON = KEYS" or "  SECTION BUTTON removed"; the answer is the test's.
#pragma once

#include <string>

#include "fake/call_log.h"
#include "keymap/key_map.h"
#include "settings/key_map_save.h"

namespace nubric {

class FakeKeyMapSave final : public settings::KeyMapSave {
 public:
  explicit FakeKeyMapSave(CallLog& log) : log_(log) {}

  settings::SaveResult result = settings::SaveResult::Saved;
  std::string readBytes;  // what the window read, as the last save was told
  bool overwrite = false;

  settings::SaveResult Save(const char* path, const keymap::KeyMapFile& read,
                            std::span<const settings::KeyChange> changes,
                            bool overwriteChanged) override {
    std::string call = std::string("save ") + path;
    for (const settings::KeyChange& change : changes) {
      call += "\n  " + std::string(change.section) + " " +
              std::string(keymap::ButtonName(change.button)) +
              (change.remove ? " removed" : " = " + std::string(change.keys));
    }
    log_.Record(call);
    readBytes = std::string(read.bytes.View());
    overwrite = overwriteChanged;
    return result;
  }

 private:
  CallLog& log_;
};

}  // namespace nubric
