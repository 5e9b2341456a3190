// What the program entry and the main window's handlers need of the form layer: the application
// object, the hidden main form with its events, and the notice for the user.
#pragma once

#include <cstdint>

namespace nubric {

// The handlers of the main form (TForm1), called by the form layer on the GUI thread.
class MainFormEvents {
 public:
  // Before the form is first displayed.
  virtual void FormShow() = 0;
  // The form became the application's focused form.
  virtual void FormActivate() = 0;
  // The form is being closed; the program ends afterwards.
  virtual void FormClose() = 0;
  // The memory-trim timer fired (never while this handler still runs).
  virtual void Timer1Timer() = 0;
  // The timer that retries the hot keys another program held fired (never while this handler
  // still runs).
  virtual void RetryTimerTimer() = 0;
  // A hot key registered on the form was pressed: WM_HOTKEY, id its wParam, pressTick the
  // message's own time stamp (GetMessageTime): when the press happened, not when it is handled.
  virtual void WMHotKey(std::uint32_t id, std::uint32_t pressTick) = 0;
  // Something changed in one of the watched folders (FolderWatch).
  virtual void KeyMapChanged() = 0;
  // The key map timer ran out.
  virtual void KeyMapTimerTimer() = 0;
  // The box of a notice was closed, or the notice was dropped for want of memory; not when the
  // program closes while it is open.
  virtual void NoticeClosed() = 0;

 protected:
  ~MainFormEvents() = default;
};

// The timer that tries again to take a button another program holds; it runs only while one is
// missing.
inline constexpr std::uint32_t kRetryTimerIntervalMs = 500;

// The hidden main form, which FormShow shrinks and moves out of sight, and the owner of the
// retry timer and the key map timer.
class MainForm {
 public:
  // The outer size follows the client area by the frame.
  virtual void SetClientWidth(std::int32_t width) = 0;
  virtual void SetClientHeight(std::int32_t height) = 0;
  virtual void SetTop(std::int32_t top) = 0;
  // The retry timer, every kRetryTimerIntervalMs; enabling it when it is on changes nothing.
  virtual void SetRetryTimerEnabled(bool enabled) = 0;
  // Starts the key map timer, which runs out once, milliseconds from now; one that runs is
  // started again.
  virtual void StartKeyMapTimer(std::uint32_t milliseconds) = 0;

 protected:
  ~MainForm() = default;
};

// A notice for the user: a modal box with the text, the application title as caption and the
// warning icon, shown once the messages already queued have been handled, so the program is up
// and its hot keys work while the box is open. The text is copied.
class Notices {
 public:
  virtual void PostNotice(const char* utf8Text) = 0;
  // The box of the notice posted last goes, or, not shown yet, is never shown; either way as a
  // notice done with (MainFormEvents::NoticeClosed). There is one notice at a time.
  virtual void EndNotice() = 0;

 protected:
  ~Notices() = default;
};

// The application object: creates the forms and runs the message loop.
class Application {
 public:
  virtual void Initialize() = 0;
  // The text of the taskbar entry and of the error box's caption.
  virtual void SetTitle(const char* utf8) = 0;
  // The first form created, and so the main form; its window exists from here on.
  virtual void CreateMainForm(MainFormEvents& events) = 0;
  virtual void CreateToggleBanner() = 0;
  virtual void CreateMemoryBanner() = 0;
  // Shows the main form (FormShow before it is first displayed, then FormActivate) and
  // handles messages until the main form is closed.
  virtual void Run() = 0;

 protected:
  ~Application() = default;
};

}  // namespace nubric
