#include "win32/win32_folder_watch.h"

#include <cwchar>

#include "win32/private_messages.h"
#include "win32/text.h"

namespace nubric::win32 {
namespace {

// A file made, deleted, renamed or written, or a subfolder made, deleted or renamed: what saving,
// deleting or moving the key map file, or making the user's NUBRIC folder, does.
constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                           FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
// The wait needs a few hundred bytes of stack, not the program's megabyte.
constexpr DWORD kStackBytes = 64 * 1024;

}  // namespace

// Without a thread both calls fail at once on the null handle.
Win32FolderWatch::~Win32FolderWatch() {
  ::SetEvent(stop_.Get());
  ::WaitForSingleObject(thread_.Get(), INFINITE);
}

void Win32FolderWatch::WatchFolders(std::span<const Text, kWatchedFolders> folders) {
  window_ = target_.Handle();
  for (const Text& folder : folders) {
    if (!folder.Empty()) AppendWide(folder.CStr(), folders_);
  }
  // Without the event the thread's wait fails at once, and it ends.
  stop_.Reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  thread_.Reset(::CreateThread(nullptr, kStackBytes, Watch, this, STACK_SIZE_PARAM_IS_A_RESERVATION,
                               nullptr));
}

// The notifications are opened anew after each change, so that a folder made since (the user's
// NUBRIC folder in %APPDATA%) is watched from then on and a deleted one is let go. A change is
// posted only once they are open again: what changed before is there for the main window to see
// when it looks, and what changes after wakes the wait again, so no change between two waits is
// missed, however busy the folders are.
DWORD WINAPI Win32FolderWatch::Watch(void* watch) {
  const Win32FolderWatch& self = *static_cast<const Win32FolderWatch*>(watch);
  for (bool changed = false;; changed = true) {
    HANDLE waits[kWatchedFolders + 1] = {self.stop_.Get()};
    DWORD count = 1;
    for (const wchar_t* folder = self.folders_.CStr(); *folder != L'\0';
         folder += std::wcslen(folder) + 1) {
      const HANDLE change = ::FindFirstChangeNotificationW(folder, FALSE, kChanges);
      if (change != INVALID_HANDLE_VALUE) waits[count++] = change;
    }
    if (changed) ::PostMessageW(self.window_, kFolderChanged, 0, 0);
    const DWORD woken = ::WaitForMultipleObjects(count, waits, FALSE, INFINITE);
    for (DWORD i = 1; i < count; ++i) ::FindCloseChangeNotification(waits[i]);
    if (woken == WAIT_OBJECT_0 || woken == WAIT_FAILED) return 0;
  }
}

}  // namespace nubric::win32
