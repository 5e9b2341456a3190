#include "keymap/user_key_map.h"

#include <utility>

#include "keymap/key_map_start_check.h"

namespace nubric::keymap {
namespace {

// Each with the backslash that joins it to its folder.
constexpr std::string_view kFileName = "\\nubric.ini";
constexpr std::string_view kUserDataSubfolder = "\\NUBRIC";

// A folder that is unknown, or a path that did not fit in memory, has no file.
KeyMapFile ReadIn(Files& files, Text folder) {
  KeyMapFile file;
  if (folder.Empty() || folder.Failed()) return file;
  file.path = std::move(folder);
  file.path.Append(kFileName);
  if (file.path.Failed()) return file;
  file.status = files.ReadFile(file.path.CStr(), kMaxKeyMapFileBytes, file.bytes);
  return file;
}

}  // namespace

Text UserKeyMapFolder(Files& files) {
  Text userFolder = files.UserDataFolder();
  if (!userFolder.Empty()) userFolder.Append(kUserDataSubfolder);
  return userFolder;
}

KeyMapFile FindKeyMapFile(Files& files) {
  KeyMapFile file = ReadIn(files, UserKeyMapFolder(files));
  if (file.status == FileStatus::Missing) file = ReadIn(files, files.ProgramFolder());
  if (file.status == FileStatus::Missing) file.path.Clear();
  return file;
}

void ApplyKeyMap(const KeyMap& keys, RemapMode mode, KeyTable& table) {
  table.Reset();
  for (const Button button : kButtons) {
    if (const KeyString* userKeys = keys.Keys(mode, button)) {
      table.ReplaceAction(mode, button, KeyAction{userKeys->CStr(), 1});
    }
  }
  for (int program = 0; program < static_cast<int>(keys.ProgramCount()); ++program) {
    const int own = table.AddProgram(keys.ProgramName(program).CStr());
    for (const Button button : kButtons) {
      const auto& entry = keys.Entry(EntryName{mode, button, program});
      if (entry && own != kNoProgram) {
        table.ReplaceProgramAction(own, button, KeyAction{entry->keys.CStr(), 1});
      }
    }
  }
}

Text LoadUserKeyMap(const KeyMapFile& file, const AnsiCodePage& codePage, KeyboardLayout& layout,
                    RemapMode mode, KeyMap& keys, KeyTable& table) {
  table.Reset();
  if (file.status == FileStatus::Missing) return {};
  if (file.status != FileStatus::Read) return FileFailureMessage(file.path.View(), file.status);
  KeyMapReading reading = CheckKeyMap(file.bytes.View(), codePage, layout, mode);
  if (reading.outOfMemory) return FileFailureMessage(file.path.View(), FileStatus::Unreadable);
  keys = reading.map;
  ApplyKeyMap(keys, mode, table);
  return ProblemsMessage(file.path.View(), reading.problems, KeyTable::BuiltIn());
}

}  // namespace nubric::keymap
