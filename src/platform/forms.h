// What the program's logic needs of the form layer: the application object, the hidden main
// form with its events and its timer, the two banners, the screen and the error box.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/refs.h"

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

 protected:
  ~MainFormEvents() = default;
};

// The hidden main form: the window of the hot keys, and the owner of the memory-trim timer.
class MainForm {
 public:
  virtual WindowRef Handle() = 0;
  // The outer size follows the client area by the frame.
  virtual void SetClientWidth(std::int32_t width) = 0;
  virtual void SetClientHeight(std::int32_t height) = 0;
  virtual void SetTop(std::int32_t top) = 0;
  // Enabling a timer that is on already changes nothing.
  virtual void SetTrimTimerEnabled(bool enabled) = 0;
  // The retry timer, every kRetryTimerIntervalMs; the same rule.
  virtual void SetRetryTimerEnabled(bool enabled) = 0;

 protected:
  ~MainForm() = default;
};

// A borderless topmost form filled by one panel with a caption: the ON/OFF banner or the
// memory banner.
class Banner {
 public:
  virtual void SetLeft(std::int32_t left) = 0;
  virtual void SetTop(std::int32_t top) = 0;
  virtual std::int32_t Width() = 0;  // outer size
  virtual std::int32_t Height() = 0;
  // Visible and in front, without taking the activation or the keyboard focus.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The panel's caption in UTF-8: as much as fits into buffer, and its whole length.
  virtual std::size_t Caption(char* buffer, std::size_t capacity) = 0;
  virtual void SetCaption(const char* utf8) = 0;
  // Carries out a repaint of the panel that is due, before returning.
  virtual void PaintNow() = 0;
  // Above every window that is not topmost, without activating, moving or resizing it.
  virtual void MakeTopmost() = 0;

 protected:
  ~Banner() = default;
};

// The primary display.
class Screen {
 public:
  virtual std::int32_t Width() = 0;
  virtual std::int32_t Height() = 0;

 protected:
  ~Screen() = default;
};

// The form layer's report of an error in a handler: a modal box with the text followed by ".",
// the application title as caption and the error icon. Returns when the user has closed it; the
// messages that come meanwhile are handled (hot keys and timer included).
class ErrorBox {
 public:
  virtual void ShowError(const char* utf8Text) = 0;

 protected:
  ~ErrorBox() = default;
};

// A notice for the user: a modal box with the text, the application title as caption and the
// warning icon, shown once the messages already queued have been handled, so the program is up
// and its hot keys work while the box is open. The text is copied.
class Notices {
 public:
  virtual void PostNotice(const char* utf8Text) = 0;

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
