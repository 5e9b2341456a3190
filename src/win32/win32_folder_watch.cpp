#include "win32/win32_folder_watch.h"

#include "win32/private_messages.h"
#include "win32/text.h"

namespace nubric::win32 {
namespace {

// The wait needs a few hundred bytes of stack, not the program's megabyte.
constexpr DWORD kStackBytes = 64 * 1024;
// How long a folder whose read brought only other names is left alone: what changes meanwhile
// waits in its handle for the next read, so folders written all the time cost the thread about
// one wake-up per rest. With the key map's quiet period after it, a save there still applies
// within a second, with a fifth of it to spare for the read. A folder whose read failed is closed
// for as long.
constexpr DWORD kRestMs = 500;

}  // namespace

// Without a thread both calls fail at once on the null handle.
Win32FolderWatch::~Win32FolderWatch() {
  ::SetEvent(stop_.Get());
  ::WaitForSingleObject(thread_.Get(), INFINITE);
}

// The folders are opened and their first reads started here, before the caller reads the key
// map: a save from then on is reported, however soon the thread runs.
void Win32FolderWatch::WatchFolders(std::span<const WatchedName, kWatchedFolders> folders) {
  window_ = target_.Handle();
  for (std::size_t i = 0; i < kWatchedFolders; ++i) {
    if (folders[i].folder.Empty()) continue;
    Folder& folder = folders_[i];
    const bool converted = AppendWide(folders[i].folder.CStr(), folder.path);
    folder.nameAt = folder.path.Size();
    if (!converted || !AppendWide(folders[i].name, folder.path)) folder.path.Clear();
  }
  OpenAll();
  // Without the event the thread's wait fails at once, and it ends.
  stop_.Reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  thread_.Reset(::CreateThread(nullptr, kStackBytes, Watch, this, STACK_SIZE_PARAM_IS_A_RESERVATION,
                               nullptr));
}

void Win32FolderWatch::OpenAll() {
  for (Folder& folder : folders_) {
    folder.resting = false;
    if (!folder.path.Empty()) folder.changes.Open(folder.path.CStr());
  }
}

DWORD WINAPI Win32FolderWatch::Watch(void* watch) {
  Win32FolderWatch& self = *static_cast<Win32FolderWatch*>(watch);
  while (self.WaitOnce()) {
  }
  return 0;
}

// A change that matters has the folders opened anew, so that a folder made since (the user's
// NUBRIC folder in %APPDATA%) is watched from then on and a deleted or renamed one is let go: the
// handle of a deleted folder hears of nothing more, on Wine not even of its own deletion. The
// change is posted only once they are open again: what changed before is there for the main
// window to see when it looks, and what changes after is read again, so no change is missed. A
// folder closed after a failure is opened again at the end of its rest, and that too is posted:
// what changed while it was closed was heard by nobody.
bool Win32FolderWatch::WaitOnce() {
  HANDLE waits[kWatchedFolders + 1] = {stop_.Get()};
  Folder* waited[kWatchedFolders + 1] = {};
  DWORD count = 1;
  DWORD timeout = INFINITE;
  for (Folder& folder : folders_) {
    if (folder.resting) {
      const LONG left = static_cast<LONG>(restEnd_ - ::GetTickCount());
      timeout = left > 0 ? static_cast<DWORD>(left) : 0;
    } else if (folder.changes.IsOpen()) {
      waited[count] = &folder;
      waits[count++] = folder.changes.Ended();
    }
  }
  const DWORD woken = ::WaitForMultipleObjects(count, waits, FALSE, timeout);
  if (woken == WAIT_OBJECT_0 || woken == WAIT_FAILED) return false;
  bool matters = false;
  if (woken == WAIT_TIMEOUT) {
    for (Folder& folder : folders_) {
      if (folder.resting) matters = WokenFromRest(folder) || matters;
    }
  } else {
    matters = Took(*waited[woken - WAIT_OBJECT_0]);
  }
  if (matters) {
    OpenAll();
    ::PostMessageW(window_, kFolderChanged, 0, 0);
  }
  return true;
}

bool Win32FolderWatch::Took(Folder& folder) {
  switch (folder.changes.Take(folder.path.CStr() + folder.nameAt)) {
    case FolderBatch::Named:
    case FolderBatch::Lost: return true;
    case FolderBatch::Failed: folder.changes.Close(); break;
    case FolderBatch::Others: break;
  }
  Rest(folder);
  return false;
}

bool Win32FolderWatch::WokenFromRest(Folder& folder) {
  folder.resting = false;
  if (!folder.changes.IsOpen()) return true;
  if (folder.changes.Read()) return false;
  folder.changes.Close();
  Rest(folder);
  return false;
}

// A folder that comes to rest while others do rests with them, until their end.
void Win32FolderWatch::Rest(Folder& folder) {
  bool joins = false;
  for (const Folder& other : folders_) joins = joins || other.resting;
  if (!joins) restEnd_ = ::GetTickCount() + kRestMs;
  folder.resting = true;
}

}  // namespace nubric::win32
