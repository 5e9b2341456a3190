// A stand-in for the tablet vendor's button utility: a process with one hidden window and a message
// loop, built under the image name MGSysCtrl.exe so that the program's taskkill run has something
// to end. When the environment variable NUBRIC_E2E_TRACE names a file, each start appends the
// started image's path and command line to it: a copy placed under another name (taskkill.exe
// beside the program) then shows whether that copy was run.
//
//   MGSysCtrl.exe [--hold-volume-down] [--ignore-close]
//
// With --hold-volume-down it registers volume down (0xAE, no modifiers) as a hot key of its own,
// as the vendor's utility does, and then captions its window "MGSysCtrl holds volume down" (or
// "MGSysCtrl could not take volume down"), so that the tests know it holds the key before they
// start the program. A copy under another name stands for another program that keeps the key.
// With --ignore-close its window takes no notice of WM_CLOSE, as a busy or stuck program's does:
// a copy named nubric.exe is a NUBRIC that taskkill without /f cannot end, on Windows and under
// every Wine alike (a windowless console program is found by one Wine's taskkill and not
// another's).
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kClassName[] = L"MGSysCtrlDecoy";

bool ignoreClose = false;

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string result(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  result.resize(static_cast<size_t>(size) - 1);
  return result;
}

void TraceStart() {
  wchar_t tracePath[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"NUBRIC_E2E_TRACE", tracePath, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  HANDLE trace = CreateFileW(tracePath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (trace == INVALID_HANDLE_VALUE) return;
  wchar_t image[MAX_PATH];
  const DWORD imageLength = GetModuleFileNameW(nullptr, image, MAX_PATH);
  image[imageLength < MAX_PATH ? imageLength : 0] = L'\0';
  const std::string line = "start " + Utf8(image) + " | " + Utf8(GetCommandLineW()) + "\n";
  DWORD written = 0;
  WriteFile(trace, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(trace);
}

LRESULT CALLBACK DecoyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CLOSE && ignoreClose) return 0;
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  TraceStart();
  ignoreClose = wcsstr(commandLine, L"--ignore-close") != nullptr;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DecoyProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, kClassName, L"MGSysCtrl", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  if (wcsstr(commandLine, L"--hold-volume-down") != nullptr) {
    const bool held = RegisterHotKey(window, 1, 0, VK_VOLUME_DOWN) != FALSE;
    SetWindowTextW(window,
                   held ? L"MGSysCtrl holds volume down" : L"MGSysCtrl could not take volume down");
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
