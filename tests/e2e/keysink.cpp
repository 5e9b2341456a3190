// The application in the foreground during the end-to-end tests: a visible window that takes the
// foreground and the keyboard focus and writes every key message it receives to a file, one line
// per event, written through at once so that the harness can read it while the sink runs.
//
//   keysink.exe <log file> [<window title>]
//
// The title (default "keysink") tells apart two sinks that run at once, e.g. copies of this
// program under two names that stand for two applications.
// Line format: "<kind> <virtual-key code> <scan code> <extended bit> <ticks>", kind one of down,
// up, sysdown, sysup, ticks the performance counter when the window procedure got the message (the
// benchmark's receive time; inject.exe's stamps read the same clock); "focus 1" / "focus 0" when
// the window gains or loses the keyboard focus.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr wchar_t kClassName[] = L"NubricKeySink";
constexpr wchar_t kTitle[] = L"keysink";

void WriteLine(HANDLE log, const char* line, int length) {
  DWORD written = 0;
  WriteFile(log, line, static_cast<DWORD>(length), &written, nullptr);
}

void LogKey(HANDLE log, const char* kind, WPARAM wparam, LPARAM lparam) {
  LARGE_INTEGER received{};
  QueryPerformanceCounter(&received);
  const auto bits = static_cast<unsigned long>(lparam);
  char line[96];
  const int length =
      std::snprintf(line, sizeof line, "%s %u %lu %lu %lld\n", kind, static_cast<unsigned>(wparam),
                    (bits >> 16) & 0xFFu, (bits >> 24) & 1u, received.QuadPart);
  WriteLine(log, line, length);
}

void LogFocus(HANDLE log, bool gained) { WriteLine(log, gained ? "focus 1\n" : "focus 0\n", 8); }

const char* KeyKind(UINT message) {
  switch (message) {
    case WM_KEYDOWN: return "down";
    case WM_KEYUP: return "up";
    case WM_SYSKEYDOWN: return "sysdown";
    case WM_SYSKEYUP: return "sysup";
    default: return nullptr;
  }
}

LRESULT CALLBACK SinkProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto log = reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  } else if (const char* kind = KeyKind(message); kind != nullptr) {
    LogKey(log, kind, wparam, lparam);
    // Alt and F10 would otherwise enter the menu loop and swallow the keys that follow.
    return 0;
  } else if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
    LogFocus(log, message == WM_SETFOCUS);
  } else if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (__argc < 2) return 2;
  HANDLE log =
      CreateFileW(__wargv[1], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
  if (log == INVALID_HANDLE_VALUE) return 3;

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = SinkProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);

  const wchar_t* title = __argc >= 3 ? __wargv[2] : kTitle;
  HWND window = CreateWindowExW(0, kClassName, title, WS_OVERLAPPEDWINDOW, 40, 40, 320, 200,
                                nullptr, nullptr, instance, log);
  if (window == nullptr) {
    CloseHandle(log);
    return 4;
  }
  ShowWindow(window, SW_SHOWNORMAL);
  SetForegroundWindow(window);
  SetFocus(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  CloseHandle(log);
  return 0;
}
