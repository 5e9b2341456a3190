// Opaque values of the platform as the logic holds them: a window (HWND) and a kernel object
// (HANDLE). 0 is "none". The logic only hands them back to the platform.
#pragma once

#include <cstdint>

namespace nubric {

using WindowRef = std::uintptr_t;
using HandleRef = std::uintptr_t;

}  // namespace nubric
