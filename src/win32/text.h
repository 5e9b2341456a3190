// UI texts cross the platform's interfaces as UTF-8 and go to the wide Windows functions as
// UTF-16, so that they show right whatever the system's ANSI code page is. Each lives in a
// buffer of its own: the texts are short, and the program keeps no heap strings.
#pragma once

#include <windows.h>

#include "text/growable_buffer.h"
#include "text/text_overflow.h"

namespace nubric::win32 {

// At most kCapacity - 1 characters; more is text that does not fit (text_overflow.h).
class WideText : public TextOverflow {
 public:
  static constexpr int kCapacity = 128;

  WideText() = default;
  explicit WideText(const char* utf8);
  bool Append(wchar_t ch);
  const wchar_t* Get() const { return text_; }

 private:
  wchar_t text_[kCapacity] = {};
};

// Appends a UTF-8 text of any length to wide as UTF-16, with its terminating zero inside wide's
// size; false when it does not convert or memory runs out.
bool AppendWide(const char* utf8, GrowableBuffer<wchar_t>& wide);

}  // namespace nubric::win32
