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
  OnTop,   // another program's, shown, always on top (the taskbar among them)
  Shown,   // another program's, shown among the ordinary windows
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

// The window the user left is the one that lost the activation when the program (a box, or its
// taskbar entry) was activated, however long ago: the system brings the window it activates to
// the front of its band, so that window is then the frontmost ordinary window of another
// program. Windows that are always on top stay in front of it whatever has the activation (the
// taskbar, clicked on the way, is one of them) and are passed over.
class BoxForeground {
 public:
  explicit BoxForeground(Desktop& desktop) : desktop_(desktop) {}

  // The program was activated while another program had the activation, or none had it.
  void ProgramActivated();
  // As a box opens: the window in front, when it is another program's; else 0.
  std::uintptr_t WindowInFront();
  // The box has gone; atOpen is what WindowInFront said as it opened. The way back leads to the
  // window the user left, or, when that is not known, to the one in front at the box's opening.
  // The foreground goes there now if the box went with the user (one of the program's windows is
  // in front: the one the system activated in the box's place) and that window is still there
  // and shown; a user who has gone to another program stays there, and a box that a program
  // closed while the user was elsewhere leaves the foreground where it is.
  void BoxGone(std::uintptr_t atOpen);
  // The same again, for an activation of the program's own window that the box's closing
  // brought later; false when no way back is pending.
  bool HandBack();
  // Everything the box's closing brought has been handled.
  void Settled() { pending_ = 0; }

 private:
  Desktop& desktop_;
  std::uintptr_t left_ = 0;     // the window the user left at the last activation; 0: none known
  std::uintptr_t pending_ = 0;  // where the way back leads until Settled; 0: nowhere
};

}  // namespace nubric
