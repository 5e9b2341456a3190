// A recording fake of the key map file's save: "save PATH" (the file read; "" for none) and a
// line per change, "  SECTION
// BUTTON = KEYS" or "  SECTION BUTTON removed", "  add PROGRAM", "  remove PROGRAM"; the answer
// is the test's.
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

  settings::SaveResult Save(const keymap::KeyMapFile& read,
                            std::span<const keymap::KeyMapChange> changes,
                            bool overwriteChanged) override {
    std::string call = "save " + std::string(read.path.View());
    for (const keymap::KeyMapChange& change : changes) {
      const std::string program(change.program);
      if (change.kind != keymap::ChangeKind::SetButton) {
        call +=
            (change.kind == keymap::ChangeKind::AddProgram ? "\n  add " : "\n  remove ") + program;
        continue;
      }
      call += "\n  " + (program.empty() ? std::string(keymap::SectionName(change.mode)) : program) +
              " " + std::string(keymap::ButtonName(change.button)) +
              (change.choice == keymap::KeyChoice::BuiltIn ? " removed"
                                                           : " = " + std::string(change.keys));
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
