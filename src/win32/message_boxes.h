// The program's message boxes: the error box and the notices, modal boxes owned by the taskbar
// entry's window with the program's title as caption. Once a box has gone, the keyboard goes
// back to where the user came from (BoxForeground), not to the program's invisible windows.
#pragma once

#include <windows.h>

#include "remap/error_box.h"
#include "shell/box_foreground.h"
#include "shell/program_windows.h"
#include "text/growable_buffer.h"
#include "win32/foreground_watch.h"
#include "win32/text.h"
#include "win32/win32_desktop.h"

namespace nubric::win32 {

class MessageBoxes final : public ErrorBox, public Notices {
 public:
  MessageBoxes() = default;
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;

  // Boxes can come from now on, owned by owner (which gets the private messages of the boxes and
  // hands them to OnShowNotice and OnBoxClosed) and captioned title (UTF-16, kept by the caller).
  void Start(HWND owner, const wchar_t* title, MainWindowHandlers& handlers);
  // The program is closing: every open box goes, and none comes any more.
  void EndAll();

  // --- ErrorBox ---
  void ShowError(const char* utf8Text) override;

  // --- Notices ---
  void PostNotice(const char* utf8Text) override;
  void EndNotice() override;

  // --- for the owner's window ---
  // The program was activated from the other thread (WM_ACTIVATEAPP's; 0: not named).
  void OnProgramActivated(DWORD otherThread);
  // The owner got the keyboard; true when that was a box's closing, whose way back is taken.
  bool HandBack() { return way_.HandBack(); }
  void OnShowNotice();
  void OnBoxClosed() { way_.Settled(); }

 private:
  // Ends every box of ours, the error box's and the notice's.
  void EndBoxes();
  void ShowBox(const wchar_t* text, UINT style);

  HWND owner_ = nullptr;
  const wchar_t* title_ = nullptr;
  MainWindowHandlers* handlers_ = nullptr;
  bool closing_ = false;
  Text notice_;  // UTF-8, posted and not yet shown
  Win32Desktop desktop_;
  BoxForeground way_{desktop_};
  ForegroundWatch watch_{way_};
  int errorBoxes_ = 0;      // error boxes open
  bool endNotice_ = false;  // the notice is to go once no error box is open
};

}  // namespace nubric::win32
