#include "platform/window_placement.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace nubric {
namespace {

// The fields of STARTUPINFOA, each with a value of its own, so that a field changed that should
// not be shows.
struct StartupRecord {
  std::uint32_t cb = 68;
  std::uintptr_t lpReserved = 0x11;
  std::uintptr_t lpDesktop = 0x22;
  std::uintptr_t lpTitle = 0x33;
  std::uint32_t dwX = 44;
  std::uint32_t dwY = 55;
  std::uint32_t dwXSize = 66;
  std::uint32_t dwYSize = 77;
  std::uint32_t dwXCountChars = 88;
  std::uint32_t dwYCountChars = 99;
  std::uint32_t dwFillAttribute = 0x1F;
  std::uint32_t dwFlags = 0x100;  // STARTF_USESTDHANDLES
  std::uint16_t wShowWindow = 8;
  std::uint16_t cbReserved2 = 12;
  std::uintptr_t lpReserved2 = 0x44;
  std::uintptr_t hStdInput = 0x55;
  std::uintptr_t hStdOutput = 0x66;
  std::uintptr_t hStdError = 0x77;

  friend bool operator==(const StartupRecord&, const StartupRecord&) = default;
};

TEST(WindowPlacement, AddsTheFlagsSetsPositionAndShowCommandAndKeepsTheRest) {
  StartupRecord record;
  ApplyPlacement(record, {.showCommand = 10, .x = 5000, .y = 5000});
  StartupRecord expected;
  expected.dwFlags = 0x105;
  expected.dwX = expected.dwY = 5000;
  expected.wShowWindow = 10;
  EXPECT_EQ(record, expected);
}

}  // namespace
}  // namespace nubric
