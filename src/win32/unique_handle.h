// Sole ownership of one platform resource: a window, a GDI object, a timer, a class
// registration. Free of <windows.h> so that its rules can be checked on any host.
#pragma once

#include <utility>

namespace nubric::win32 {

// T is the resource's value, T{} meaning "none"; CloseFn{}(value) gives it back. T may be a
// small aggregate (a window and a timer id) as long as it compares with ==.
template <typename T, typename CloseFn>
class UniqueAny {
 public:
  UniqueAny() noexcept = default;
  explicit UniqueAny(T value) noexcept : value_(value) {}
  ~UniqueAny() { Reset(); }

  UniqueAny(UniqueAny&& other) noexcept : value_(other.Release()) {}
  UniqueAny& operator=(UniqueAny&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  UniqueAny(const UniqueAny&) = delete;
  UniqueAny& operator=(const UniqueAny&) = delete;

  T Get() const noexcept { return value_; }
  explicit operator bool() const noexcept { return !(value_ == T{}); }

  // Gives up ownership without closing: for a resource that the platform has already taken
  // back (a window destroyed along with its parent).
  T Release() noexcept { return std::exchange(value_, T{}); }

  void Reset(T value = T{}) noexcept {
    const T old = std::exchange(value_, value);
    if (!(old == T{})) CloseFn{}(old);
  }

 private:
  T value_{};
};

}  // namespace nubric::win32
