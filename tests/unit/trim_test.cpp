#include <gtest/gtest.h>

#include <string>

#include "shell/main_window.h"
#include "shell/main_unit.h"
#include "fake/fake_seam.h"

namespace nubric {
namespace {

class Trim : public ::testing::Test {
 protected:
  Trim() {
    ResetMainUnit();
    fake.timer1Enabled = true;  // as -M leaves it
  }
  std::string Fire() {
    fake.ClearLog();
    form.Timer1Timer();
    return fake.Log();
  }

  FakeSeam fake;
  ScopedOs os{fake};
  TForm1 form;
};

// Touching 600 MiB of fresh pages takes seconds, so only the first test gets its block; the
// later fires are refused theirs, which leaves every other step of the trim in place.
constexpr const char* kBanner =
    "left frm_msg2 1155, top frm_msg2 10, show frm_msg2, paint frm_msg2, topmost frm_msg2";

TEST_F(Trim, TheFirstFireZeroesEveryByteOfTheBlockAndLeavesTheTimerOn) {
  fake.poisonBlocks = true;
  EXPECT_EQ(Fire(), std::string(kBanner) +
                        ", globalalloc 0 629145600 ok, globalfree zeroed, hide frm_msg2");
  EXPECT_EQ(TrimFireCount, 1);
  EXPECT_TRUE(fake.timer1Enabled);
  EXPECT_FALSE(fake.Form(FormId::frm_msg2).visible);
}

TEST_F(Trim, TheSecondFireSwitchesTheTimerOffBeforeItsOwnTrim) {
  fake.globalAllocSucceeds = false;
  Fire();
  EXPECT_EQ(Fire(), std::string("timer1 off, ") + kBanner +
                        ", globalalloc 0 629145600 null, hide frm_msg2");
  EXPECT_EQ(TrimFireCount, 2);
  EXPECT_FALSE(fake.timer1Enabled);
}

TEST_F(Trim, AFireOfATimerEnabledAgainTrimsOnceMoreAndSwitchesItOff) {
  fake.globalAllocSucceeds = false;
  TrimFireCount = 2;
  EXPECT_EQ(Fire(), std::string("timer1 off, ") + kBanner +
                        ", globalalloc 0 629145600 null, hide frm_msg2");
  EXPECT_EQ(TrimFireCount, 3);
  EXPECT_FALSE(fake.timer1Enabled);
}

TEST_F(Trim, ARefusedBlockIsNeitherFilledNorFreedButTheBannerComesAndGoes) {
  fake.globalAllocSucceeds = false;
  EXPECT_EQ(Fire(), std::string(kBanner) + ", globalalloc 0 629145600 null, hide frm_msg2");
  EXPECT_EQ(TrimFireCount, 1);
  EXPECT_FALSE(fake.Form(FormId::frm_msg2).visible);
}

TEST_F(Trim, TheBannerSits10PixelsInFromTheTopRightOfTheScreenAtEveryFire) {
  fake.globalAllocSucceeds = false;
  const struct {
    std::int32_t screenWidth;
    std::int32_t bannerWidth;
    const char* place;
  } cases[] = {
      {1280, 115, "left frm_msg2 1155, top frm_msg2 10"},
      {1920, 115, "left frm_msg2 1795, top frm_msg2 10"},
      {1280, 200, "left frm_msg2 1070, top frm_msg2 10"},  // the current width counts
      {125, 115, "left frm_msg2 0, top frm_msg2 10"},
      {100, 115, "left frm_msg2 -25, top frm_msg2 10"},  // no clamping
      {0, 115, "left frm_msg2 -125, top frm_msg2 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    fake.screenWidth = c.screenWidth;
    fake.Form(FormId::frm_msg2).width = c.bannerWidth;
    Fire();
    EXPECT_EQ(fake.Log({"left", "top"}), c.place);
  }
}

}  // namespace
}  // namespace nubric
