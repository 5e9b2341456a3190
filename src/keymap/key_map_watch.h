// The key map while the program runs: the folders that can bring another file, whether the file
// found after a change is another than the one applied, and the one box that shows its message.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "keymap/files.h"
#include "keymap/folder_watch.h"
#include "keymap/user_key_map.h"
#include "text/growable_buffer.h"

namespace nubric::keymap {

// The folders whose changes can change the file the lookup finds, or its bytes: both places of
// the lookup, and %APPDATA% itself, where the user's NUBRIC folder may be made later. An unknown
// folder is "".
std::array<Text, kWatchedFolders> KeyMapFolders(Files& files);

// A digest of what the lookup found: its status, path and bytes (FNV-1a). Any change of them
// changes it, save with odds of one in four thousand million, and nothing of the file needs
// keeping. The path ends with "nubric.ini" whenever there is one, so it never runs into the bytes.
constexpr std::uint32_t FileDigest(FileStatus status, std::string_view path,
                                   std::string_view bytes) {
  std::uint32_t digest = 2166136261u ^ static_cast<std::uint32_t>(status);
  for (const std::string_view part : {path, bytes}) {
    for (const char byte : part) digest = (digest ^ static_cast<std::uint8_t>(byte)) * 16777619u;
  }
  return digest;
}

class KeyMapWatch {
 public:
  // The file as found now. True when its status, path or bytes differ from those of the file
  // found last (before the first call: no file). A change in the folders that left the file as it
  // was (another file saved beside the program) is no reason to apply it again and repeat its
  // message.
  bool Changed(const KeyMapFile& found);

  // The message of the file just applied ("" or Failed(): nothing to say), in place of one that
  // is still waiting: only the newest is shown.
  void SetMessage(Text message) {
    message_ = std::move(message);
    waiting_ = true;
  }
  // The message to post as a notice now, valid until the next SetMessage: nullptr while the box
  // of a notice is open (every box of the program's notices is a modal one of the main form, and
  // the key map's is never to stand beside another), or when none waits. The notice then counts
  // as open.
  const char* TakeMessage();
  // Another notice was posted.
  void NoticePosted() { ++openNotices_; }
  // The box of a notice was closed, or the notice dropped.
  void NoticeClosed() { openNotices_ -= openNotices_ != 0 ? 1 : 0; }

 private:
  std::uint32_t digest_ = FileDigest(FileStatus::Missing, "", "");
  std::uint32_t openNotices_ = 0;
  Text message_;
  bool waiting_ = false;  // message_ is still to be posted
};

}  // namespace nubric::keymap
