#include "platform/form_rules.h"

#include <gtest/gtest.h>

namespace nubric::win32 {
namespace {

TEST(FormRules, CentredOriginHalvesTowardZeroAndNeverGoesNegative) {
  struct Case {
    std::int32_t screen, size, origin;
  } cases[] = {
      {1280, 149, 565},  // the ON/OFF banner's first place on a 1280 x 800 screen
      {800, 48, 376},   {150, 149, 0},
      {149, 149, 0},    {100, 149, 0},  // larger than the screen: raised to 0
      {0, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CentredOrigin(c.screen, c.size), c.origin) << c.screen << " " << c.size;
  }
}

TEST(FormRules, OnlyTheMinimizingShowCommandsStartMinimized) {
  for (int command = 0; command <= 11; ++command) {
    const bool minimized = command == 2 || command == 6 || command == 7;
    EXPECT_EQ(StartsMinimized(command), minimized) << command;
  }
}

}  // namespace
}  // namespace nubric::win32
