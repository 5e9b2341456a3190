#include "keymap/user_key_map.h"

#include <utility>

#include "keymap/key_map_start_check.h"

namespace nubric::keymap {
namespace {

constexpr const char* kFileName = "nubric.ini";
constexpr const char* kUserDataSubfolder = "NUBRIC";

KeyMapFile ReadIn(Files& files, std::string folder) {
  KeyMapFile file;
  if (folder.empty()) return file;
  file.path = std::move(folder);
  file.path += '\\';
  file.path += kFileName;
  file.status = files.ReadFile(file.path, kMaxKeyMapFileBytes, file.bytes);
  return file;
}

}  // namespace

KeyMapFile FindKeyMapFile(Files& files) {
  std::string userFolder = files.UserDataFolder();
  if (!userFolder.empty()) {
    userFolder += '\\';
    userFolder += kUserDataSubfolder;
  }
  KeyMapFile file = ReadIn(files, std::move(userFolder));
  if (file.status == FileStatus::Missing) file = ReadIn(files, files.ProgramFolder());
  if (file.status == FileStatus::Missing) file.path.clear();
  return file;
}

void ApplyKeyMap(const KeyMap& keys, RemapMode mode, KeyTable& table) {
  for (const Button button : kButtons) {
    if (const std::string* userKeys = keys.Keys(mode, button)) {
      table.SetAction(mode, button, KeyAction{userKeys->c_str(), 1});
    }
  }
}

std::string LoadUserKeyMap(Files& files, const AnsiCodePage& codePage, Keyboard& layout,
                           RemapMode mode, KeyMap& keys, KeyTable& table) {
  const KeyMapFile file = FindKeyMapFile(files);
  if (file.status == FileStatus::Missing) return {};
  if (file.status != FileStatus::Read) return FileFailureMessage(file.path, file.status);
  KeyMapReading reading = CheckKeyMap(file.bytes, codePage, layout, mode);
  keys = std::move(reading.map);
  ApplyKeyMap(keys, mode, table);
  return ProblemsMessage(file.path, reading.problems, KeyTable::BuiltIn());
}

}  // namespace nubric::keymap
