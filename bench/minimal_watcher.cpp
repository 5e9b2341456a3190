// The yardstick of the busy-folder benchmark: the least a program can do to hear that a key map
// file was saved. A thread of its own keeps one overlapped ReadDirectoryChangesW open on each
// folder of its command line, reads every batch the system gives it, asks again at once, and
// posts a message to its hidden window only when a batch names nubric.ini, so that its window's
// thread, like nubric.exe's, wakes for nothing else. The window also gives the harness something
// to wait for and to close.
//
//   minimal-watcher.exe FOLDER ...
#include <windows.h>
// After windows.h: the helpers build lean, without the shell's header.
#include <shellapi.h>

#include <cwchar>

namespace {

constexpr wchar_t kClassName[] = L"NubricMinimalWatcher";
constexpr wchar_t kName[] = L"nubric.ini";
constexpr UINT kKeyMapChanged = WM_APP + 1;
constexpr int kMostFolders = 8;
constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                           FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;

struct Folder {
  HANDLE handle = INVALID_HANDLE_VALUE;
  OVERLAPPED overlapped{};
  alignas(DWORD) BYTE buffer[16 * 1024];
};

Folder folders[kMostFolders];
int folderCount = 0;
HWND window = nullptr;

bool Ask(Folder& folder) {
  return ReadDirectoryChangesW(folder.handle, folder.buffer, sizeof folder.buffer, FALSE, kChanges,
                               nullptr, &folder.overlapped, nullptr) != 0;
}

// A lost batch (0 bytes) may have held the key map's name.
bool NamesKeyMap(const Folder& folder, DWORD bytes) {
  if (bytes == 0) return true;
  for (DWORD at = 0;;) {
    const auto* entry = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(folder.buffer + at);
    const int length = static_cast<int>(entry->FileNameLength / sizeof(wchar_t));
    if (CompareStringOrdinal(entry->FileName, length, kName, -1, TRUE) == CSTR_EQUAL) return true;
    if (entry->NextEntryOffset == 0) return false;
    at += entry->NextEntryOffset;
  }
}

DWORD WINAPI Watch(void*) {
  HANDLE events[kMostFolders];
  for (int i = 0; i < folderCount; ++i) events[i] = folders[i].overlapped.hEvent;
  for (;;) {
    const DWORD woken = WaitForMultipleObjects(folderCount, events, FALSE, INFINITE);
    if (woken >= WAIT_OBJECT_0 + folderCount) return 0;
    Folder& folder = folders[woken - WAIT_OBJECT_0];
    DWORD bytes = 0;
    const BOOL read = GetOverlappedResult(folder.handle, &folder.overlapped, &bytes, FALSE);
    if (!read || NamesKeyMap(folder, bytes)) PostMessageW(window, kKeyMapChanged, 0, 0);
    if (!Ask(folder)) return 0;
  }
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
  window = CreateWindowExW(0, kClassName, kClassName, WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                           instance, nullptr);
  for (int i = 1; argv != nullptr && i < argc && folderCount < kMostFolders; ++i) {
    Folder& folder = folders[folderCount];
    folder.handle = CreateFileW(
        argv[i], FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    if (folder.handle == INVALID_HANDLE_VALUE) continue;
    folder.overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (Ask(folder)) ++folderCount;
  }
  if (folderCount > 0) CreateThread(nullptr, 64 * 1024, Watch, nullptr, 0, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
