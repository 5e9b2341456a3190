#include <gtest/gtest.h>

#include <string>

#include "fake/call_log.h"
#include "fake/fake_banner.h"
#include "fake/fake_memory_blocks.h"
#include "fake/fake_screen.h"
#include "fake/fake_clock.h"
#include "fake/fake_timers.h"
#include "platform/window_facts.h"
#include "trim/memory_trim.h"

namespace nubric {
namespace {

class TrimTest : public ::testing::Test {
 protected:
  TrimTest() { trim.Start(); }  // as -M leaves it

  std::string Fire() {
    log.calls.clear();
    trim.Fire();
    return log.Log();
  }

  CallLog log;
  FakeClock clock{log};
  FakeTimers timers{log, clock};
  FakeBanner banner{log, "memory-banner", window_facts::kMemoryBannerPanel.caption};
  FakeScreen screen;
  FakeMemoryBlocks memory{log};
  MemoryTrim trim{timers, banner, screen, memory};
};

// Touching 600 MiB of fresh pages takes seconds, so only the first test gets its block; the
// later fires are refused theirs, which leaves every other step of the trim in place.
constexpr const char* kBanner = "show memory-banner at 1155,10";

TEST_F(TrimTest, TheFirstFireZeroesEveryByteOfTheBlockAndLeavesTheTimerOn) {
  memory.poisonBlocks = true;
  EXPECT_EQ(Fire(),
            std::string(kBanner) + ", allocate 629145600 ok, free zeroed, hide memory-banner");
  EXPECT_TRUE(timers.Running(TimerId::Trim));
  EXPECT_FALSE(banner.visible);
}

// The fire that switches the timer off still trims in full, and so does a fire of a timer
// enabled once more.
TEST_F(TrimTest, FromTheSecondFireOnTheTimerGoesOffBeforeTheTrim) {
  memory.allocationSucceeds = false;
  Fire();
  for (const int fire : {2, 3}) {
    SCOPED_TRACE(fire);
    trim.Start();
    EXPECT_EQ(Fire(), std::string("trimtimer stop, ") + kBanner +
                          ", allocate 629145600 null, hide memory-banner");
    EXPECT_FALSE(timers.Running(TimerId::Trim));
  }
}

TEST_F(TrimTest, ARefusedBlockIsNeitherFilledNorFreedButTheBannerComesAndGoes) {
  memory.allocationSucceeds = false;
  EXPECT_EQ(Fire(), std::string(kBanner) + ", allocate 629145600 null, hide memory-banner");
  EXPECT_FALSE(banner.visible);
}

TEST_F(TrimTest, TheBannerSits10PixelsInFromTheTopRightOfTheScreenAtEveryFire) {
  memory.allocationSucceeds = false;
  // The banner is 115 pixels wide (window_facts.h): it has no frame.
  const struct {
    std::int32_t screenWidth;
    const char* place;
  } cases[] = {
      {1280, "show memory-banner at 1155,10"},
      {1920, "show memory-banner at 1795,10"},
      {125, "show memory-banner at 0,10"},
      {100, "show memory-banner at -25,10"},  // no clamping
      {0, "show memory-banner at -125,10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    screen.width = c.screenWidth;
    Fire();
    EXPECT_EQ(log.Log({"show"}), c.place);
  }
}

}  // namespace
}  // namespace nubric
