/*
 * Applies a placement to a filled startup record and compares the whole record with an expected
 * one, so that a field written by mistake fails the test as surely as one left out.
 */
#include "win32/startup_record.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace nubric::win32 {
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
  // Differs from both show commands tested, 0 and 1, so a missing write cannot pass.
  std::uint16_t wShowWindow = 8;
  std::uint16_t cbReserved2 = 12;
  std::uintptr_t lpReserved2 = 0x44;
  std::uintptr_t hStdInput = 0x55;
  std::uintptr_t hStdOutput = 0x66;
  std::uintptr_t hStdError = 0x77;

  friend bool operator==(const StartupRecord&, const StartupRecord&) = default;
};

TEST(StartupRecord, AddsTheFlagsSetsPositionAndShowCommandAndKeepsTheRest) {
  const struct {
    WindowShow show;
    std::uint16_t showCommand;
  } cases[] = {{WindowShow::Hidden, 0}, {WindowShow::Normal, 1}};
  for (const auto& c : cases) {
    StartupRecord record;
    ApplyPlacement(record, {.show = c.show, .x = 5000, .y = 4000});
    StartupRecord expected;
    // The 0x100 already there, with 0x4 for the position and 0x1 for the show command added. Flags
    // assigned instead of added would lose the standard handles.
    expected.dwFlags = 0x105;
    expected.dwX = 5000;
    expected.dwY = 4000;
    expected.wShowWindow = c.showCommand;
    EXPECT_EQ(record, expected) << c.showCommand;
  }
}

}  // namespace
}  // namespace nubric::win32
