/*
 * Runs a table of eight show commands through StartsMinimized and expects true for 2, 6 and 7
 * alone; hiding a window or showing it without activation does not count as minimizing.
 */
#include "win32/start_show.h"

#include <gtest/gtest.h>

namespace nubric::win32 {
namespace {

// A shortcut's "Run" setting gives SW_SHOWNORMAL, SW_SHOWMAXIMIZED or SW_SHOWMINNOACTIVE.
TEST(StartShow, TheMinimizingShowCommandsStartMinimized) {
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
  // Streaming the label names the failing row, which two bare booleans would not.
  for (const auto& c : cases) EXPECT_EQ(StartsMinimized(c.showCommand), c.minimized) << c.what;
}

}  // namespace
}  // namespace nubric::win32
