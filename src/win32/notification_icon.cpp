#include "win32/notification_icon.h"

#include <shellapi.h>

#include "resources/resource_ids.h"
#include "win32/private_messages.h"
#include "win32/text.h"

namespace nubric::win32 {
namespace {

constexpr UINT kIconId = 1;

NOTIFYICONDATAW IconData(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = kIconId;
  return data;
}

}  // namespace

void NotificationIcon::Create(HINSTANCE instance, ATOM windowClass, MainWindowHandlers& handlers) {
  instance_ = instance;
  handlers_ = &handlers;
  taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
  ::CreateWindowExW(0, MAKEINTATOM(windowClass), L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                    instance, static_cast<WindowOwner*>(this));
}

void NotificationIcon::Destroy() {
  RemoveIcon();
  window_.Reset();
}

// The icon of the small size the system asks for, from the sizes the resource has; shared, so
// that it is loaded once and never destroyed by hand. The tooltip holds 127 characters.
bool NotificationIcon::ShowIcon(IconLook look, const char* tooltip) {
  if (Handle() == nullptr) return false;
  NOTIFYICONDATAW data = IconData(Handle());
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP;
  data.uCallbackMessage = kIconMessage;
  data.hIcon = static_cast<HICON>(::LoadImageW(
      instance_, MAKEINTRESOURCEW(look == IconLook::On ? NUBRIC_ICON_ON : NUBRIC_ICON_OFF),
      IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  const WideText tip(tooltip);
  for (int i = 0; i < WideText::kCapacity; ++i) data.szTip[i] = tip.Get()[i];
  if (added_ && ::Shell_NotifyIconW(NIM_MODIFY, &data)) return true;
  added_ = ::Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
  if (added_) {
    data.uVersion = NOTIFYICON_VERSION_4;
    version4_ = ::Shell_NotifyIconW(NIM_SETVERSION, &data) != FALSE;
  }
  return added_;
}

void NotificationIcon::RemoveIcon() {
  if (!added_) return;
  added_ = false;
  NOTIFYICONDATAW data = IconData(Handle());
  ::Shell_NotifyIconW(NIM_DELETE, &data);
}

// The owner must be the foreground window while the menu is open, or the menu stays when the
// user taps elsewhere; the message posted after it lets the menu go for good (the platform's
// documented quirk of menus for notification icons).
int NotificationIcon::ChooseFromMenu(const MenuItem* items, std::size_t count) {
  const HMENU menu = ::CreatePopupMenu();
  if (menu == nullptr) return -1;
  for (std::size_t i = 0; i < count; ++i) {
    const WideText text(items[i].text);
    ::AppendMenuW(menu, MF_STRING | (items[i].checked ? MF_CHECKED : MF_UNCHECKED), i + 1,
                  text.Get());
  }
  ::SetForegroundWindow(Handle());
  const UINT align = ::GetSystemMetrics(SM_MENUDROPALIGNMENT) != 0 ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
  menuOpen_ = true;
  const int chosen = static_cast<int>(::TrackPopupMenuEx(
      menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_BOTTOMALIGN | align, anchor_.x,
      anchor_.y, Handle(), nullptr));
  menuOpen_ = false;
  ::PostMessageW(Handle(), WM_NULL, 0, 0);
  ::DestroyMenu(menu);
  return chosen - 1;
}

LRESULT NotificationIcon::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kIconMessage) {
    OnIconMessage(wParam, lParam);
    return 0;
  }
  if (message == taskbarCreated_ && taskbarCreated_ != 0) {
    added_ = false;
    handlers_->OnTaskbarCreated();
    return 0;
  }
  // At a logoff the process ends right after this message, with no close of its windows.
  if (message == WM_ENDSESSION && wParam != FALSE) RemoveIcon();
  return ::DefWindowProcW(Handle(), message, wParam, lParam);
}

// In the Vista form, a tap or left click is NIN_SELECT, Enter or the space bar NIN_KEYSELECT
// (sent twice for Enter), a right click or the menu key WM_CONTEXTMENU, each with the place to
// open a menu in wParam; in the older form only the mouse's buttons come, and the pointer is
// the place. A message that comes while the menu is open is for that menu.
void NotificationIcon::OnIconMessage(WPARAM wParam, LPARAM lParam) {
  if (menuOpen_) return;
  const UINT event = LOWORD(lParam);
  if (version4_) {
    if (event != NIN_SELECT && event != NIN_KEYSELECT && event != WM_CONTEXTMENU) return;
    anchor_ = {static_cast<short>(LOWORD(wParam)), static_cast<short>(HIWORD(wParam))};
  } else {
    if (event != WM_LBUTTONUP && event != WM_RBUTTONUP) return;
    ::GetCursorPos(&anchor_);
  }
  handlers_->OnIconMenu();
}

}  // namespace nubric::win32
