// A growable run of characters on malloc/realloc that never throws: memory that runs out is text
// that does not fit (text_overflow.h); Clear() makes the buffer usable again. Always followed by a
// zero unit, so that CStr() can go to C and Windows functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "text/text_overflow.h"

namespace nubric {

template <typename Unit>
class GrowableBuffer : public TextOverflow {
 public:
  GrowableBuffer() = default;
  explicit GrowableBuffer(std::basic_string_view<Unit> text) { Append(text); }
  GrowableBuffer(GrowableBuffer&& other) noexcept { Take(other); }
  GrowableBuffer& operator=(GrowableBuffer&& other) noexcept {
    if (this != &other) {
      std::free(units_);
      Take(other);
    }
    return *this;
  }
  GrowableBuffer(const GrowableBuffer&) = delete;
  GrowableBuffer& operator=(const GrowableBuffer&) = delete;
  ~GrowableBuffer() { std::free(units_); }

  // Out of line: inlined, the growth and the copy came again at each of the program's appends.
  [[gnu::noinline]] bool Append(std::basic_string_view<Unit> text) {
    if (!Reserve(size_ + text.size())) return false;
    if (!text.empty()) std::memcpy(units_ + size_, text.data(), text.size() * sizeof(Unit));
    size_ += text.size();
    units_[size_] = Unit{};
    return true;
  }
  bool Append(Unit unit) { return Append(std::basic_string_view<Unit>(&unit, 1)); }
  // Zero-terminated: a literal costs its caller one argument, not a length worked out beside it.
  [[gnu::noinline]] bool Append(const Unit* text) {
    return Append(std::basic_string_view<Unit>(text));
  }
  // Makes the buffer size units long, for a system call to fill through Data(); units past the
  // old size are zero.
  bool Resize(std::size_t size) {
    if (!Reserve(size)) return false;
    if (size > size_) std::memset(units_ + size_, 0, (size - size_) * sizeof(Unit));
    size_ = size;
    units_[size_] = Unit{};
    return true;
  }
  // Empty, and usable again after a failure.
  void Clear() {
    size_ = 0;
    failed_ = false;
    if (units_ != nullptr) units_[0] = Unit{};
  }

  Unit* Data() { return units_; }
  const Unit* CStr() const { return units_ != nullptr ? units_ : &kNone; }
  std::basic_string_view<Unit> View() const { return {CStr(), size_}; }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }

 private:
  static constexpr Unit kNone{};
  static constexpr std::size_t kFirstCapacity = 16;

  // Room for size units and the zero after them.
  bool Reserve(std::size_t size) {
    if (failed_) return false;
    if (size < capacity_) return true;
    std::size_t capacity = capacity_ < kFirstCapacity ? kFirstCapacity : capacity_;
    while (capacity <= size) {
      if (capacity > SIZE_MAX / 2 / sizeof(Unit)) return Refuse();
      capacity *= 2;
    }
    void* grown = std::realloc(units_, capacity * sizeof(Unit));
    if (grown == nullptr) return Refuse();
    units_ = static_cast<Unit*>(grown);
    capacity_ = capacity;
    return true;
  }
  void Take(GrowableBuffer& other) {
    units_ = other.units_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    failed_ = other.failed_;
    other.units_ = nullptr;
    other.size_ = 0;
    other.capacity_ = 0;
    other.failed_ = false;
  }

  Unit* units_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;  // with the zero unit
};

// UTF-8 text, or bytes.
using Text = GrowableBuffer<char>;

}  // namespace nubric
