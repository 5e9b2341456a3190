// Where the keyboard goes once one of the program's message boxes has gone: back to the window of
// another program that the user left to come to the program, so that the next key reaches the
// application they were in, not the program's invisible main window.
#pragma once

#include <cstdint>

namespace nubric {

// What a top-level window is, as far as the way back goes. A window is its handle's value; 0 is
// none.
enum class WindowKind : std::uint8_t {
  Gone,    // none, or no longer there
  Ours,    // one of this program's windows
  Hidden,  // another program's, not shown or minimized
  // Another program's, shown, but not where a user works: always on top (the taskbar among them)
  // or never activated (the touch keyboard).
  OnTop,
  Shown,  // another program's, shown among the ordinary windows
};

// What the way back asks of the system about the desktop's top-level windows.
class Desktop {
 public:
  // The foreground window; 0 when there is none.
  virtual std::uintptr_t Foreground() = 0;
  // The top-level windows from front to back: the frontmost, and the one right behind a window;
  // 0 past the last.
  virtual std::uintptr_t Frontmost() = 0;
  virtual std::uintptr_t Behind(std::uintptr_t window) = 0;
  virtual WindowKind KindOf(std::uintptr_t window) = 0;
  // Gives the window the foreground, and with it the keyboard.
  virtual void SetForeground(std::uintptr_t window) = 0;

 protected:
  ~Desktop() = default;
};

// The window the user left is the last ordinary window of another program that the system said
// had the foreground: as it took the foreground, or as the one that lost the activation to the
// program. The order of the windows on the desktop does not tell it: an activation need not bring
// its window to the front (Wine without a window manager), and a window of a higher band (the
// touch keyboard) stands in front of every ordinary one. Where the system has said nothing, the
// way back leads to the window in front at the box's opening; where that window too is gone or
// hidden, to the frontmost ordinary window of another program, as the system activates when the
// active window closes.
class BoxForeground {
 public:
  explicit BoxForeground(Desktop& desktop) : desktop_(desktop) {}

  // The system says that the window had the foreground (0: it named none).
  void ForegroundSeen(std::uintptr_t window);
  // As a box opens: the window in front, when it is another program's; else 0.
  std::uintptr_t WindowInFront();
  // The box has gone; atOpen is what WindowInFront said as it opened. The foreground goes back
  // now if the box went with the user (one of the program's windows is in front: the one the
  // system activated in the box's place); a user who has gone to another program stays there, and
  // a box that a program closed while the user was elsewhere leaves the foreground where it is.
  void BoxGone(std::uintptr_t atOpen);
  // The same again, for an activation of the program's own window that the box's closing
  // brought later; false when no way back is pending.
  bool HandBack();
  // Everything the box's closing brought has been handled.
  void Settled() { pending_ = false; }

 private:
  // Where the keyboard goes back to now; 0: nowhere.
  std::uintptr_t WayBack();
  std::uintptr_t FrontmostShown();

  Desktop& desktop_;
  std::uintptr_t left_ = 0;    // the window the user left, as the system said; 0: none said
  std::uintptr_t atOpen_ = 0;  // the window in front as the pending box opened
  bool pending_ = false;       // a box has gone, and what its closing brought is not over
};

}  // namespace nubric
