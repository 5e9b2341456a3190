// What the program reads and writes of the file system: the user's key map file. Paths are
// UTF-8; the backend reads them as the system's wide-character paths, so any folder name works.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/growable_buffer.h"

namespace nubric {

enum class FileStatus : std::uint8_t {
  Read,
  // Read, but another program has it open for writing at the moment (it may not have written it
  // whole yet).
  BeingWritten,
  Missing,       // neither the file nor its folder exists
  AccessDenied,  // it exists, but this user may not read it
  InUse,         // another program has it open without sharing it, or a part of it locked
  IsFolder,      // a folder has the file's name
  TooLarge,      // longer than the reader takes
  Unreadable,    // any other failure
};

// A failure that may be gone a moment later: a backup tool, a sync client or a virus scanner
// holds a file that was just saved for a second or two; a file deleted while another program
// still has it open refuses access until that program closes it.
constexpr bool IsPassingFailure(FileStatus status) {
  return status == FileStatus::InUse || status == FileStatus::AccessDenied ||
         status == FileStatus::Unreadable;
}

enum class WriteStatus : std::uint8_t {
  Done,
  NoFolder,      // the folder it goes in does not exist
  AccessDenied,  // this user may not write there, or a file there is read-only
  DiskFull,
  InUse,   // another program has the file open without sharing it
  Failed,  // any other failure
};

class Files {
 public:
  // The user's application data folder (%APPDATA%), without a trailing backslash; "" when the
  // variable is not set.
  virtual Text UserDataFolder() = 0;
  // The folder of the running program's file, without a trailing backslash; "" when unknown.
  virtual Text ProgramFolder() = 0;
  // The whole file into bytes when it is at most maxBytes long, Read or BeingWritten; Unreadable
  // when memory runs out.
  virtual FileStatus ReadFile(const char* path, std::size_t maxBytes, Text& bytes) = 0;
  // What the system tells of the file without opening it (a program that holds it does not
  // stand in the way): a digest of its kind, size, and times of creation and last write, which
  // a save changes; 0 when there is none ("" names none).
  virtual std::uint32_t FileStamp(const char* path) = 0;

 protected:
  ~Files() = default;
};

// The same files, written too: what a save of the key map needs. Apart from the reader's
// interface, so that a program that only reads carries none of it.
class WritableFiles : public Files {
 public:
  // A file of exactly these bytes, on the disk when it returns Done (in place of one of that
  // name); after a failure part of it may be there.
  virtual WriteStatus WriteWholeFile(const char* path, std::string_view bytes) = 0;
  // The file at from takes the place of the file at to (or of none) in one step, and on the disk
  // when it returns Done: a reader finds the old file or the new one, never a part.
  virtual WriteStatus MoveOver(const char* from, const char* to) = 0;
  // Whether it went or was not there is of no account to the caller.
  virtual void RemoveFile(const char* path) = 0;
  // Done when the folder exists now (its parent must); NoFolder when the parent does not.
  virtual WriteStatus MakeFolder(const char* path) = 0;

 protected:
  ~WritableFiles() = default;
};

}  // namespace nubric
