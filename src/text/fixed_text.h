// Text of at most Capacity bytes kept in place, for the pieces that have a limit anyway: no
// allocation; an Append past the capacity is text that does not fit (text_overflow.h). Always
// followed by a zero byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "text/text_overflow.h"

namespace nubric {

template <std::size_t Capacity>
class FixedText : public TextOverflow {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  FixedText() = default;
  explicit FixedText(std::string_view text) { Append(text); }

  bool Append(std::string_view text) {
    if (failed_ || text.size() > Capacity - size_) return Refuse();
    if (!text.empty()) std::memcpy(chars_.data() + size_, text.data(), text.size());
    size_ += text.size();
    chars_[size_] = '\0';
    return true;
  }
  bool Append(char ch) { return Append(std::string_view(&ch, 1)); }

  const char* CStr() const { return chars_.data(); }
  std::string_view View() const { return {chars_.data(), size_}; }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }

 private:
  std::array<char, Capacity + 1> chars_{};
  std::size_t size_ = 0;
};

}  // namespace nubric
