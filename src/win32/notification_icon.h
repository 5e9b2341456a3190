// The program's icon in the notification area (Shell_NotifyIconW) and its menu (TrackPopupMenuEx),
// both on a window of their own: an invisible top-level window, so that it hears the taskbar's
// "TaskbarCreated" broadcast and the logoff, and so that the menu, which needs its owner in the
// foreground, never activates the main window.
#pragma once

#include <windows.h>

#include "shell/notification_area.h"
#include "shell/program_windows.h"
#include "win32/window_procedure.h"

namespace nubric::win32 {

class NotificationIcon final : public NotificationArea, public WindowOwner {
 public:
  NotificationIcon() = default;
  ~NotificationIcon() { Destroy(); }

  void Create(HINSTANCE instance, ATOM windowClass, MainWindowHandlers& handlers);
  // The icon goes with the window.
  void Destroy();

  // --- NotificationArea ---
  bool ShowIcon(IconLook look, const char* tooltip) override;
  void RemoveIcon() override;
  int ChooseFromMenu(const MenuItem* items, std::size_t count) override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnIconMessage(WPARAM wParam, LPARAM lParam);

  HINSTANCE instance_ = nullptr;
  MainWindowHandlers* handlers_ = nullptr;
  UINT taskbarCreated_ = 0;  // the broadcast's message number; 0 when none was given
  bool added_ = false;       // the notification area holds the icon
  bool version4_ = false;    // it speaks the Vista form of the icon's messages
  bool menuOpen_ = false;
  POINT anchor_{};  // where the menu opens: by the icon, or at the pointer
};

}  // namespace nubric::win32
