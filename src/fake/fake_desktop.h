// A fake of the desktop's top-level windows: what each is, their order from front to back, the
// foreground; the foreground changes asked for are recorded in handedTo.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "shell/box_foreground.h"

namespace nubric {

class FakeDesktop final : public Desktop {
 public:
  std::map<std::uintptr_t, WindowKind> kinds;  // a window not in it is gone
  std::vector<std::uintptr_t> order;           // front to back
  std::uintptr_t foreground = 0;
  std::vector<std::uintptr_t> handedTo;  // SetForeground's windows, in order

  std::uintptr_t Foreground() override { return foreground; }
  std::uintptr_t Frontmost() override { return order.empty() ? 0 : order.front(); }
  std::uintptr_t Behind(std::uintptr_t window) override {
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
      if (order[i] == window) return order[i + 1];
    }
    return 0;
  }
  WindowKind KindOf(std::uintptr_t window) override {
    const auto found = kinds.find(window);
    return found == kinds.end() ? WindowKind::Gone : found->second;
  }
  void SetForeground(std::uintptr_t window) override {
    handedTo.push_back(window);
    foreground = window;
  }
};

}  // namespace nubric
