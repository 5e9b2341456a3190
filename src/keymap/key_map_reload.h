// The key map while the program runs, from a change in its folders to its keys in force: which
// changes are the key map's, when its file is read after them, whether a read is tried again
// (the file held by another program, or still being written), and what a file read does: the
// first one settled since start applies with the entries that are in order, every later one
// whole or not at all.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "keymap/ansi_code_page.h"
#include "keymap/files.h"
#include "keymap/folder_watch.h"
#include "keymap/user_key_map.h"
#include "keystring/keyboard.h"
#include "language/texts.h"
#include "remap/key_table.h"
#include "text/growable_buffer.h"

namespace nubric::keymap {

// How long the lookup's files stay as they are before the file is read: an editor saves in steps
// (truncate, write, rename), each a change, a few milliseconds apart.
inline constexpr std::uint32_t kKeyMapQuietMs = 300;
// The latest a file is read after the first change of its save, however often it changes again.
inline constexpr std::uint32_t kKeyMapLatestMs = 1000;
// A read that failed for a moment, or found the file still being written, is tried again this
// often; a failure until this long after the first one of its run.
inline constexpr std::uint32_t kKeyMapRetryMs = 250;
inline constexpr std::uint32_t kKeyMapRetryForMs = 5000;
// A file that another program still has open for writing, or an empty one, counts once its bytes
// have stayed as they are this long: an editor that keeps its file open all the time has finished
// a save by then, and a program that writes in steps (an empty file first, or the first lines)
// has gone on long before.
inline constexpr std::uint32_t kUnfinishedQuietMs = 2000;

// The names whose changes can change the file the lookup finds, or its bytes: the file in both
// places of the lookup, and the user's NUBRIC folder in %APPDATA%, which may be made, deleted or
// renamed while the program runs. An unknown folder is "".
std::array<WatchedName, kWatchedFolders> KeyMapFolders(Files& files);

// A digest of what the lookup found: its status, path and bytes (FNV-1a). Any change of them
// changes it, save with odds of one in four thousand million, and nothing of the file needs
// keeping. The path ends with "nubric.ini" whenever there is one, so it never runs into the bytes.
std::uint32_t FileDigest(FileStatus status, std::string_view path, std::string_view bytes);
// The digest of no file found: no status, path or bytes of it to take in.
inline constexpr std::uint32_t kNoFileDigest =
    2166136261u ^ static_cast<std::uint32_t>(FileStatus::Missing);

// What the reload asks for after each step.
struct ReloadStep {
  // Look again (KeyMapReload::WaitOver) this many milliseconds from now, in place of a wait that
  // runs; 0: a wait that runs goes on as it is, or none.
  std::uint32_t waitMs = 0;
  // Another file than the one before settled: message is what to tell the user of it, "" when
  // nothing (an open box of the key map's is then out of date all the same).
  bool settled = false;
  Text message;
};

class KeyMapReload {
 public:
  // Applied files go into the table, for the mode of Start.
  KeyMapReload(Files& files, FolderWatch& folderWatch, const AnsiCodePage& codePage,
               KeyboardLayout& layout, const Texts& texts, KeyTable& table)
      : files_(files),
        folderWatch_(folderWatch),
        codePage_(codePage),
        layout_(layout),
        texts_(texts),
        table_(table) {}

  // At start: the folders are watched from now on, and then the file the lookup finds is read
  // for the mode in force, so that no save in between goes unnoticed.
  ReloadStep Start(RemapMode mode, std::uint32_t now);
  // Something changed in a watched folder. A change that leaves the lookup's files as they were
  // (another file saved beside them, a folder touched) asks for nothing; one of theirs, for a read
  // at the end of the quiet period, or sooner when kKeyMapLatestMs since the first change after
  // the last read comes first.
  ReloadStep FolderChanged(std::uint32_t now);
  // The wait asked for is over: the file is read.
  ReloadStep WaitOver(std::uint32_t now);

 private:
  ReloadStep Read(std::uint32_t now);
  bool Unfinished(const KeyMapFile& file, std::uint32_t now);
  Text Apply(const KeyMapFile& file, bool first);

  Files& files_;
  FolderWatch& folderWatch_;
  const AnsiCodePage& codePage_;
  KeyboardLayout& layout_;
  const Texts& texts_;
  KeyTable& table_;
  RemapMode mode_ = RemapMode::Default;
  std::uint32_t stamp_ = 0;  // as the last change found it; no file at either place: 0
  std::uint32_t firstChange_ = 0;
  std::uint32_t firstFailure_ = 0;
  std::uint32_t unfinishedSince_ = 0;
  std::uint32_t unfinishedDigest_ = 0;
  std::uint32_t digest_ = kNoFileDigest;  // of the file settled last
  bool changed_ = false;                  // since the last read
  bool failing_ = false;                  // the reads since firstFailure_ failed
  bool unfinished_ = false;  // the reads since unfinishedSince_ found unfinishedDigest_ unfinished
  bool settled_ = false;     // a file was settled since start (none found counts)
};

}  // namespace nubric::keymap
