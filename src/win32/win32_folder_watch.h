// FolderWatch on Windows: a thread of its own waits for the folders' changes, file by file, and
// posts each change of a watched name to the hidden main window. A posted message comes through
// every message loop, a message box's included, so a file saved while a box is open is applied
// at once; and a thread blocked in its wait wakes for nothing but a change, so an idle program
// stays idle. Changes of other names wake the thread at most about once a second (see Watch) and
// the main window never.
#pragma once

#include <windows.h>

#include "keymap/folder_watch.h"
#include "text/growable_buffer.h"
#include "win32/folder_changes.h"
#include "win32/handles.h"
#include "win32/owned_window.h"

namespace nubric::win32 {

class Win32FolderWatch final : public FolderWatch {
 public:
  // The changes go to target's window, which exists by the time WatchFolders is called.
  explicit Win32FolderWatch(const OwnedWindow& target) : target_(target) {}
  // Ends the thread and waits for it: it reads the folders.
  ~Win32FolderWatch();
  Win32FolderWatch(const Win32FolderWatch&) = delete;
  Win32FolderWatch& operator=(const Win32FolderWatch&) = delete;

  void WatchFolders(std::span<const WatchedName, kWatchedFolders> folders) override;

 private:
  // A watched folder: its path and name as the system takes them (no path when there is none),
  // and its changes. After a read that brought only other names, or failed, it rests until the
  // rest's end.
  struct Folder {
    GrowableBuffer<wchar_t> path;  // and the name after its zero
    std::size_t nameAt = 0;
    FolderChanges changes;
    bool resting = false;
  };

  static DWORD WINAPI Watch(void* watch);
  void OpenAll();
  // One wait of the thread and what it brought; false when the thread is to end.
  bool WaitOnce();
  // What a folder's read brought, and whether it matters to the main window.
  bool Took(Folder& folder);
  // The end of a folder's rest; true when it matters to the main window.
  bool WokenFromRest(Folder& folder);
  void Rest(Folder& folder);

  const OwnedWindow& target_;
  HWND window_ = nullptr;
  Folder folders_[kWatchedFolders];
  // GetTickCount's time when the resting folders are read again: they rest together, so that
  // however many are busy, the thread wakes once per rest.
  DWORD restEnd_ = 0;
  UniqueKernelObject stop_;
  UniqueKernelObject thread_;
};

}  // namespace nubric::win32
