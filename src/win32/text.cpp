#include "win32/text.h"

#include <cstring>

namespace nubric::win32 {

// The conversion writes nothing it could not finish: a text too long converts to nothing.
WideText::WideText(const char* utf8) {
  if (::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text_, kCapacity) == 0) {
    text_[0] = L'\0';
    Refuse();
  }
}

bool WideText::Append(wchar_t ch) {
  const std::size_t length = ::wcslen(text_);
  if (failed_ || length + 1 >= kCapacity) return Refuse();
  text_[length] = ch;
  text_[length + 1] = L'\0';
  return true;
}

}  // namespace nubric::win32
