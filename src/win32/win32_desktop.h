// The desktop's top-level windows as the way back from a box sees them.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/box_foreground.h"

namespace nubric::win32 {

class Win32Desktop final : public Desktop {
 public:
  std::uintptr_t Foreground() override { return Id(::GetForegroundWindow()); }
  // A null parent asks for the top of the desktop's own Z order, which is where a walk with Behind
  // starts.
  std::uintptr_t Frontmost() override { return Id(::GetTopWindow(nullptr)); }
  // Below the lowest window GetWindow gives null, which Id turns into 0, so 0 ends a walk down the
  // Z order.
  std::uintptr_t Behind(std::uintptr_t window) override {
    return Id(::GetWindow(Handle(window), GW_HWNDNEXT));
  }
  WindowKind KindOf(std::uintptr_t window) override;
  void SetForeground(std::uintptr_t window) override { ::SetForegroundWindow(Handle(window)); }

 private:
  static std::uintptr_t Id(HWND window) { return reinterpret_cast<std::uintptr_t>(window); }
  static HWND Handle(std::uintptr_t window) { return reinterpret_cast<HWND>(window); }
};

}  // namespace nubric::win32
