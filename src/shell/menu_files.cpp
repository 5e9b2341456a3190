#include "shell/menu_files.h"

#include <cstring>
#include <utility>

#include "keymap/user_key_map.h"
#include "resources/version.h"

namespace nubric {

Text KeyMapFileToEdit(Files& files) {
  keymap::KeyMapFile found = keymap::FindKeyMapFile(files);
  if (!found.path.Empty()) return std::move(found.path);
  Text path = keymap::UserKeyMapFolder(files);
  if (!path.Empty()) path.Append(keymap::kKeyMapFileJoined);
  return path;
}

// The example goes only where the lookup found no file.
void EditKeyMap(Files& files, Documents& documents, Launcher& launcher, const Texts& texts) {
  Text path = std::move(keymap::FindKeyMapFile(files).path);
  if (path.Empty()) {
    const Text folder = keymap::UserKeyMapFolder(files);
    if (folder.Empty() || !documents.MakeFolder(folder.CStr())) return;
    path.Append(folder.View());
    path.Append(keymap::kKeyMapFileJoined);
    if (path.Failed()) return;
    documents.WriteNewFile(path.CStr(), texts.exampleKeyMap, std::strlen(texts.exampleKeyMap));
  }
  if (documents.Edit(path.CStr())) return;
  Text quoted("\"");
  quoted.Append(path.View());
  quoted.Append('"');
  if (!quoted.Failed()) {
    launcher.LaunchSystemProgram("notepad.exe", quoted.CStr(), WindowShow::Normal);
  }
}

Text AboutText(Files& files, const Texts& texts) {
  Text about(texts.aboutVersion);
  about.Append(NUBRIC_FILE_VERSION_TEXT "\n");
  about.Append(texts.aboutKeyMap);
  about.Append(KeyMapFileToEdit(files).View());
  about.Append(texts.aboutReadme);
  about.Append(files.ProgramFolder().View());
  about.Append(texts.readme);
  return about;
}

}  // namespace nubric
