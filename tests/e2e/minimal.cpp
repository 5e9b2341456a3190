// The smallest resident Win32 program: one hidden window and a message loop. Its footprint under
// the same conditions is the baseline against which the program's own is measured.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"NubricMinimal";

LRESULT CALLBACK MinimalProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = MinimalProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  if (CreateWindowExW(0, kClassName, L"minimal", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                      nullptr, instance, nullptr) == nullptr) {
    return 1;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
