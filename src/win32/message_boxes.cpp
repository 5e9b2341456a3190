#include "win32/message_boxes.h"

#include <utility>

#include "win32/private_messages.h"

namespace nubric::win32 {
namespace {

// A message box is a dialog (class "#32770") owned by the window it was shown for: the error box
// or the notice, or both, one inside the other's modal loop.
BOOL CALLBACK EndOwnedBox(HWND window, LPARAM ownerAddress) {
  const HWND owner = *reinterpret_cast<const HWND*>(ownerAddress);
  wchar_t className[8];
  if (::GetWindow(window, GW_OWNER) == owner && ::GetClassNameW(window, className, 8) != 0 &&
      ::lstrcmpW(className, L"#32770") == 0) {
    ::EndDialog(window, IDOK);
  }
  return TRUE;
}

}  // namespace

void MessageBoxes::Start(HWND owner, const wchar_t* title, MainWindowHandlers& handlers) {
  owner_ = owner;
  title_ = title;
  handlers_ = &handlers;
  watch_.Start();
}

// Closed while the error box or the notice is open, the program is inside the box's modal loop.
// Ended here, each box goes as soon as the close handler returns to its loop, without relying on
// the loop to pass the quit message on.
void MessageBoxes::EndAll() {
  closing_ = true;
  EndBoxes();
}

void MessageBoxes::EndBoxes() {
  ::EnumThreadWindows(::GetCurrentThreadId(), EndOwnedBox, reinterpret_cast<LPARAM>(&owner_));
}

void MessageBoxes::ShowError(const char* utf8Text) {
  WideText text(utf8Text);
  text.Append(L'.');
  ++errorBoxes_;
  ShowBox(text.Get(), MB_OK | MB_ICONERROR);
  // A notice ended while this box was open inside the notice's modal loop goes now; a notice
  // posted since, not shown yet, is another.
  if (--errorBoxes_ == 0 && std::exchange(endNotice_, false)) EndBoxes();
}

// When a box closes the system activates its owner, and the taskbar entry passes the keyboard on
// to the main window, which is out of sight: what the user types next would go there. Instead the
// foreground goes back to where the user came from. Under Wine without a window manager the box
// takes 2 s to hide, and the owner's activation may come after that; the message posted here
// marks the end of what the closing brought.
void MessageBoxes::ShowBox(const wchar_t* text, UINT style) {
  const std::uintptr_t atOpen = way_.WindowInFront();
  ::MessageBoxW(owner_, text, title_, style);
  if (closing_) return;
  way_.BoxGone(atOpen);
  ::PostMessageW(owner_, kBoxClosed, 0, 0);
}

void MessageBoxes::PostNotice(const char* utf8Text) {
  notice_ = Text(utf8Text);
  ::PostMessageW(owner_, kShowNotice, 0, 0);
}

// A close that came first leaves the notice unshown, and so does a lack of memory; the main
// window's handler hears of every notice done with, shown or not, unless the program is closing.
void MessageBoxes::OnShowNotice() {
  if (closing_) return;
  GrowableBuffer<wchar_t> text;
  if (!notice_.Empty() && !notice_.Failed() && AppendWide(notice_.CStr(), text)) {
    notice_.Clear();
    ShowBox(text.CStr(), MB_OK | MB_ICONWARNING);
    endNotice_ = false;
  }
  if (!closing_) handlers_->OnBoxClosed();
}

// Ended, the box goes as if closed by the user, and OnShowNotice goes on from there. MessageBoxW
// does not tell its window: the notice's box is told from the error box by being the one box of
// ours open. While an error box is open too, the notice's goes once that one has gone, if it
// opened inside the notice's modal loop; else (the notice opened inside the error box's) when the
// user closes it.
void MessageBoxes::EndNotice() {
  notice_.Clear();
  endNotice_ = errorBoxes_ != 0;
  if (!endNotice_) EndBoxes();
}

// The other thread's active window is the one the user left while that thread has not yet handled
// its own deactivation, which reaches it at the same time; afterwards it names none, and the
// foreground watch's report tells the same. Wine 8 names no thread (lParam 0).
void MessageBoxes::OnProgramActivated(DWORD otherThread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (otherThread != 0 && ::GetGUIThreadInfo(otherThread, &info)) {
    way_.ForegroundSeen(reinterpret_cast<std::uintptr_t>(info.hwndActive));
  }
}

}  // namespace nubric::win32
