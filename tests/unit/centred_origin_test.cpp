#include "remap/centred_origin.h"

#include <gtest/gtest.h>

namespace nubric {
namespace {

TEST(CentredOrigin, HalvesScreenAndSizeEachTowardZero) {
  struct Case {
    std::int32_t screen, size, origin;
  } cases[] = {
      // The ON/OFF banner on a 1280 x 800 screen.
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

}  // namespace
}  // namespace nubric
