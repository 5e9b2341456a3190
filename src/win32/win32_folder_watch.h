// FolderWatch on Windows: a thread of its own waits for the folders' change notifications and
// posts each change to the hidden main window. A posted message comes through every message loop,
// a message box's included, so a file saved while a box is open is applied at once; and a thread
// blocked in its wait wakes for nothing but a change, so an idle program stays idle.
#pragma once

#include <windows.h>

#include "keymap/folder_watch.h"
#include "text/growable_buffer.h"
#include "win32/handles.h"
#include "win32/owned_window.h"

namespace nubric::win32 {

class Win32FolderWatch final : public FolderWatch {
 public:
  // The changes go to target's window, which exists by the time WatchFolders is called.
  explicit Win32FolderWatch(const OwnedWindow& target) : target_(target) {}
  // Ends the thread and waits for it: it reads the folders' paths.
  ~Win32FolderWatch();
  Win32FolderWatch(const Win32FolderWatch&) = delete;
  Win32FolderWatch& operator=(const Win32FolderWatch&) = delete;

  void WatchFolders(std::span<const Text, kWatchedFolders> folders) override;

 private:
  static DWORD WINAPI Watch(void* watch);

  const OwnedWindow& target_;
  HWND window_ = nullptr;
  // Each folder with its terminating zero, one after the other; an empty one ends the list.
  GrowableBuffer<wchar_t> folders_;
  UniqueKernelObject stop_;
  UniqueKernelObject thread_;
};

}  // namespace nubric::win32
