// The key map while the program runs: the folders that can bring another file, which of their
// changes are the key map's and when its file is read after them, whether a read that failed is
// tried again, and whether the file read is another than the one before.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "keymap/files.h"
#include "keymap/folder_watch.h"
#include "keymap/user_key_map.h"
#include "text/growable_buffer.h"

namespace nubric::keymap {

// How long the lookup's files stay as they are before the file is read: an editor saves in steps
// (truncate, write, rename), each a change, a few milliseconds apart.
inline constexpr std::uint32_t kKeyMapQuietMs = 300;
// The latest a file is read after the first change of its save, however often it changes again.
inline constexpr std::uint32_t kKeyMapLatestMs = 1000;
// A read that failed for a moment is tried again this often, until this long after the first
// failure.
inline constexpr std::uint32_t kKeyMapRetryMs = 250;
inline constexpr std::uint32_t kKeyMapRetryForMs = 5000;

// The folders whose changes can change the file the lookup finds, or its bytes: both places of
// the lookup, and %APPDATA% itself, where the user's NUBRIC folder may be made later. An unknown
// folder is "".
std::array<Text, kWatchedFolders> KeyMapFolders(Files& files);

// A digest of what the lookup found: its status, path and bytes (FNV-1a). Any change of them
// changes it, save with odds of one in four thousand million, and nothing of the file needs
// keeping. The path ends with "nubric.ini" whenever there is one, so it never runs into the bytes.
std::uint32_t FileDigest(FileStatus status, std::string_view path, std::string_view bytes);
// The digest of no file found: no status, path or bytes of it to take in.
inline constexpr std::uint32_t kNoFileDigest =
    2166136261u ^ static_cast<std::uint32_t>(FileStatus::Missing);

// What a file found is to the keys in force.
enum class FileFound : std::uint8_t {
  Unchanged,  // the file found last, as it was: nothing to do
  First,      // the first file settled since start: applied with the entries that are in order
  Later,      // saved since: applied whole or not at all
};

class KeyMapWatch {
 public:
  // A change in the watched folders, with the lookup's stamp now (KeyMapStamp). Returns how long
  // to wait before the file is read: kKeyMapQuietMs, or what is left of kKeyMapLatestMs since the
  // first change after the last read when that is less; 0 when the lookup's files are as they
  // were (another file saved beside them, a folder touched): any wait that runs goes on as it is.
  std::uint32_t Changed(std::uint32_t stamp, std::uint32_t now);
  // The file was just read with that status. True when it is to be read again kKeyMapRetryMs
  // from now: the read failed in a way that passes, less than kKeyMapRetryForMs after the first
  // failure of this run of them.
  bool RetryRead(FileStatus status, std::uint32_t now);
  // The file found, at the end of its reads.
  FileFound Settle(const KeyMapFile& found);

 private:
  std::uint32_t stamp_ = 0;  // as the last change found it; no file at either place: 0
  std::uint32_t firstChange_ = 0;
  std::uint32_t firstFailure_ = 0;
  std::uint32_t digest_ = kNoFileDigest;
  bool changed_ = false;  // since the last read
  bool failing_ = false;  // the reads since firstFailure_ failed
  bool settled_ = false;  // a file was settled since start (none found counts)
};

}  // namespace nubric::keymap
