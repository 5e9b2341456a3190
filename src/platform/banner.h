// What the remapping and the memory trim both need of the program's windows: a banner and the
// screen it is placed on.
#pragma once

#include <cstdint>

namespace nubric {

// A borderless topmost window filled by one panel with a caption: the ON/OFF banner or the
// memory banner. Its size is its facts' (window_facts.h): it has no frame, so the outer size is
// the client size.
class Banner {
 public:
  // The panel's caption, in UTF-8.
  virtual void SetCaption(const char* utf8) = 0;
  // With its outer top left corner at left, top: visible, painted at once (the caller goes on to
  // hold the thread, so no paint message would be handled while it is up) and above every window
  // that is not topmost, without taking the activation or the keyboard focus.
  virtual void ShowAt(std::int32_t left, std::int32_t top) = 0;
  virtual void Hide() = 0;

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

}  // namespace nubric
