/*
 * Checks single characters: the low byte is the virtual key, the high byte the shift state, so 'A'
 * is Shift with 0x41.
 */
#include "fake/us_layout.h"

#include <gtest/gtest.h>

namespace nubric {
namespace {

TEST(UsLayout, VkKeyScan) {
  EXPECT_EQ(UsLayoutVkKeyScan('c'), 0x43);
  EXPECT_EQ(UsLayoutVkKeyScan('A'), 0x141);
  EXPECT_EQ(UsLayoutVkKeyScan(')'), 0x130);
  EXPECT_EQ(UsLayoutVkKeyScan('}'), 0x1DD);
  EXPECT_EQ(UsLayoutVkKeyScan('\x7F'), -1);
  EXPECT_EQ(UsLayoutVkKeyScan('\x81'), -1);
}

}  // namespace
}  // namespace nubric
