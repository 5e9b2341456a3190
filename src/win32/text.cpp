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

// The size asked for counts the terminating zero.
bool AppendWide(const char* utf8, GrowableBuffer<wchar_t>& wide) {
  const std::size_t start = wide.Size();
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (size <= 0 || !wide.Resize(start + static_cast<std::size_t>(size))) return false;
  return ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.Data() + start, size) == size;
}

}  // namespace nubric::win32
