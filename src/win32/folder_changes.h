// One folder's changes as the system reports them, file by file (ReadDirectoryChangesW), read
// overlapped: the folder's handle keeps collecting changes between two reads, into the buffer of
// the first, so a folder may be left alone for a while and none of its changes is lost.
#pragma once

#include <windows.h>

#include "win32/handles.h"

namespace nubric::win32 {

// What a read ended with.
enum class FolderBatch {
  Others,  // changes of other names only
  Named,   // a change of the name asked about among them
  Lost,    // the system lost track of what changed: its buffer ran over
  Failed,  // the read failed: the folder may be gone, or be no longer what the handle reaches
};

class FolderChanges {
 public:
  FolderChanges() = default;
  // A read that runs still writes into the buffer: it is ended first.
  ~FolderChanges() { Close(); }
  FolderChanges(const FolderChanges&) = delete;
  FolderChanges& operator=(const FolderChanges&) = delete;

  // Opens the folder and starts the first read; false when it does not exist, or cannot be
  // watched, and is then closed. The reads may go on on another thread than this one.
  bool Open(const wchar_t* folder);
  void Close();
  bool IsOpen() const { return static_cast<bool>(folder_); }
  // Signalled when the read that runs has ended.
  HANDLE Ended() const { return ended_.Get(); }
  // Once Ended is signalled: what the read brought; name is matched as the file system matches
  // names, in any letter case.
  FolderBatch Take(const wchar_t* name);
  // Starts the next read; false when it cannot be started.
  bool Read();

 private:
  // Room for a second or so of a busy folder's changes (a record is 12 bytes and the name); more
  // than fits is a lost batch, read as a change that matters.
  static constexpr DWORD kBufferBytes = 8 * 1024;

  UniqueKernelObject folder_;
  UniqueKernelObject ended_;
  OVERLAPPED overlapped_{};
  bool reading_ = false;
  alignas(DWORD) BYTE buffer_[kBufferBytes];  // as the system writes it
};

}  // namespace nubric::win32
