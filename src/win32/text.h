// UI texts cross the platform's interfaces as UTF-8 and go to the wide Windows functions as
// UTF-16, so that they show right whatever the system's ANSI code page is. Each lives in a
// buffer of its own: the texts are short, and the program keeps no heap strings.
#pragma once

#include <windows.h>

#include <cstddef>

namespace nubric::win32 {

class WideText {
 public:
  static constexpr int kCapacity = 128;

  WideText() = default;
  // A text that does not fit reads as empty.
  explicit WideText(const char* utf8);
  // Adds one character when there is room for it.
  void Append(wchar_t ch);
  const wchar_t* Get() const { return text_; }

 private:
  wchar_t text_[kCapacity] = {};
};

}  // namespace nubric::win32
