#include "platform/form_rules.h"

#include <gtest/gtest.h>

namespace nubric {
namespace {

TEST(FormRules, CentredOriginHalvesScreenAndSizeEachTowardZero) {
  struct Case {
    std::int32_t screen, size, origin;
  } cases[] = {
      // The ON/OFF banner on a 1280 x 800 screen, its first showing included.
      {1280, 149, 566},
      {800, 48, 376},
      {1024, 151, 437},
      {151, 151, 0},
      {150, 151, 0},
      // Larger than the screen: before its edge, as the dispatcher has always placed it.
      {101, 201, -50},
      {0, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CentredOrigin(c.screen, c.size), c.origin) << c.screen << " " << c.size;
  }
}

// A shortcut's "Run" setting gives SW_SHOWNORMAL, SW_SHOWMAXIMIZED or SW_SHOWMINNOACTIVE.
TEST(FormRules, TheMinimizingShowCommandsStartMinimized) {
  const struct {
    const char* what;
    int showCommand;
    bool minimized;
  } cases[] = {
      {"shortcut set to Minimized (SW_SHOWMINNOACTIVE)", 7, true},
      {"SW_SHOWMINIMIZED", 2, true},
      {"SW_MINIMIZE", 6, true},
      {"shortcut set to Normal window (SW_SHOWNORMAL)", 1, false},
      {"shortcut set to Maximized (SW_SHOWMAXIMIZED)", 3, false},
      {"SW_SHOWDEFAULT", 10, false},
      {"SW_SHOWNOACTIVATE", 4, false},
      {"SW_HIDE", 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(StartsMinimized(c.showCommand), c.minimized) << c.what;
}

}  // namespace
}  // namespace nubric
