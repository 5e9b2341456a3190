// The yardstick of the end-to-end benchmark: the least a remapper of the four buttons can do.
// It takes them as hot keys without modifiers and answers each WM_HOTKEY with the default mode's
// keys, sent as nubric.exe sends them (hardware scan code, extended flag on the arrows), so that
// the difference of the two is what nubric.exe adds to a press. A hidden window gives the harness
// something to wait for and to close.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"NubricMinimalRemapper";

struct Key {
  BYTE vk;
  BYTE scan;
  DWORD extended;
};

constexpr Key kDown{VK_DOWN, 0x50, KEYEVENTF_EXTENDEDKEY};
constexpr Key kUp{VK_UP, 0x48, KEYEVENTF_EXTENDEDKEY};
constexpr Key kBackspace{VK_BACK, 0x0E, 0};

// The hot key's id is the button's virtual-key code; what it sends and how often.
struct Button {
  UINT vk;
  Key key;
  int times;
};

constexpr Button kButtons[] = {
    {VK_VOLUME_DOWN, kDown, 1},
    {VK_VOLUME_UP, kUp, 1},
    {VK_VOLUME_MUTE, kDown, 5},
    {0xFF, kBackspace, 1},
};

void Send(const Button& button) {
  for (int i = 0; i < button.times; ++i) {
    keybd_event(button.key.vk, button.key.scan, button.key.extended, 0);
    keybd_event(button.key.vk, button.key.scan, button.key.extended | KEYEVENTF_KEYUP, 0);
  }
}

LRESULT CALLBACK RemapperProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_HOTKEY) {
    for (const Button& button : kButtons) {
      if (button.vk == wparam) Send(button);
    }
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = RemapperProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, kClassName, L"minimal remapper", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                100, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  for (const Button& button : kButtons) RegisterHotKey(window, button.vk, 0, button.vk);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  for (const Button& button : kButtons) UnregisterHotKey(window, button.vk);
  return 0;
}
