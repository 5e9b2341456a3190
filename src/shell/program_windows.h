// The program's windows as its logic sees them: the handlers of the hidden main window, what the
// logic asks of that window, the notices for the user, and the run of all of them.
#pragma once

#include <cstdint>

namespace nubric {

// What happens to the hidden main window, one handler per message that means something to the
// program; called on the GUI thread.
class MainWindowHandlers {
 public:
  // Before the window is first displayed.
  virtual void OnFirstShow() = 0;
  // The window was activated from another window than one of the program's own.
  virtual void OnActivated() = 0;
  // The window is being closed; the program ends afterwards.
  virtual void OnClose() = 0;
  // The timers fired (Timers), each never while its own handler still runs.
  virtual void OnTrimTimer() = 0;
  virtual void OnRetryTimer() = 0;
  virtual void OnKeyMapTimer() = 0;
  // A hot key registered on the window was pressed: WM_HOTKEY with the identifier it was
  // registered under, pressTick the message's own time stamp (GetMessageTime): when the press
  // happened, not when it is handled.
  virtual void OnHotKey(std::uint32_t hotKeyId, std::uint32_t pressTick) = 0;
  // Something that matters to the key map changed in one of the watched folders (FolderWatch).
  virtual void OnFolderChanged() = 0;
  // The box of a notice was closed, or the notice was dropped for want of memory; not when the
  // program closes while it is open.
  virtual void OnBoxClosed() = 0;
  // The user asked for the notification area icon's menu: a tap or click of the icon, or the
  // keyboard's menu key on it.
  virtual void OnIconMenu() = 0;
  // The notification area was made anew (Explorer restarted) and holds no icon of the program's.
  virtual void OnTaskbarCreated() = 0;

 protected:
  ~MainWindowHandlers() = default;
};

// What the logic asks of the hidden main window.
class HiddenWindow {
 public:
  // Shrinks the window to its hidden size and moves it above the top of the screen.
  virtual void MoveOutOfSight() = 0;
  // Closes the window, as the Close command of the taskbar entry does, once the message being
  // handled is done with.
  virtual void Close() = 0;

 protected:
  ~HiddenWindow() = default;
};

// A notice for the user: a modal box with the text, the program's title as caption and the
// warning icon, shown once the messages already queued have been handled, so the program is up
// and its hot keys work while the box is open. The text is copied.
class Notices {
 public:
  virtual void PostNotice(const char* utf8Text) = 0;
  // The box of the notice posted last goes, or, not shown yet, is never shown; either way as a
  // notice done with (MainWindowHandlers::OnBoxClosed). There is one notice at a time.
  virtual void EndNotice() = 0;

 protected:
  ~Notices() = default;
};

// The run of the program's windows.
class ProgramWindows {
 public:
  // Creates the taskbar entry captioned title (UTF-8), the hidden main window and the banners,
  // shows the main window (OnFirstShow before it is first displayed, then OnActivated) and
  // handles messages until the main window is closed; then destroys every window.
  virtual void Run(const char* title, MainWindowHandlers& handlers) = 0;

 protected:
  ~ProgramWindows() = default;
};

}  // namespace nubric
