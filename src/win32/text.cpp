#include "win32/text.h"

#include <cstring>

namespace nubric::win32 {

WideText::WideText(const char* utf8) {
  if (::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text_, kCapacity) == 0) text_[0] = L'\0';
}

void WideText::Append(wchar_t ch) {
  const std::size_t length = ::wcslen(text_);
  if (length + 1 >= kCapacity) return;
  text_[length] = ch;
  text_[length + 1] = L'\0';
}

// A caption read from a window is at most a WideText long, so it always fits the scratch buffer.
std::size_t ToUtf8(const wchar_t* text, int length, char* buffer, std::size_t capacity) {
  char whole[WideText::kCapacity * 3];
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, text, length, whole, sizeof whole, nullptr, nullptr);
  if (size <= 0) return 0;
  const auto wholeLength = static_cast<std::size_t>(size);
  std::memcpy(buffer, whole, wholeLength < capacity ? wholeLength : capacity);
  return wholeLength;
}

}  // namespace nubric::win32
