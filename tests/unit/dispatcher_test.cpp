#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "shell/main_window.h"
#include "remap/hot_key_set.h"
#include "shell/main_unit.h"
#include "fake/fake_seam.h"
#include "keystring/send_key_string.h"

namespace nubric {
namespace {

constexpr std::uint32_t kWrap = 0xFFFFFFFF;  // the last tick before the counter wraps to 0
constexpr std::uint16_t kNoKey = 0xBEEF;     // a hot-key id that none of the four holds

const std::string kDown = "down 40, up 40";
const std::string kUp = "down 38, up 38";
const std::string kBackspace = "down 8, up 8";
const std::string kShiftRight = "down 16, down 39, up 39, up 16";
const std::string kCtrlC = "down 17, down 67, up 67, up 17";
const std::string kCtrl = "down 17, up 17";
const std::string kDownFiveTimes =
    kDown + ", " + kDown + ", " + kDown + ", " + kDown + ", " + kDown;

// A keyboard that takes time: each key event moves the clock on.
class TimedFake : public FakeSeam {
 public:
  std::uint32_t msPerKeyEvent = 0;
  void KeybdEvent(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) override {
    FakeSeam::KeybdEvent(vk, scan, flags);
    tick += msPerKeyEvent;
  }
};

// The program just started: all four hot keys registered, the banner reading "ON".
class Dispatcher : public ::testing::Test {
 protected:
  Dispatcher() {
    ResetMainUnit();
    SetHotKeys(1);
  }

  // Hot key `key` (1-4; 0 for an id that matches none) handled at tick `at`: the keys sent.
  std::string Press(int key, std::uint32_t at) {
    const std::uint16_t ids[] = {kNoKey, HotKeyId1, HotKeyId2, HotKeyId3, HotKeyId4};
    fake.ClearLog();
    fake.tick = at;
    TMessage message{WM_HOTKEY_MSG, ids[key], 0, 0};
    form.WMHotKey(message);
    return fake.Keys();
  }
  bool Toggled() const { return !fake.Log({"caption"}).empty(); }
  std::string Banner() { return fake.Form(FormId::frm_msg).caption; }

  TimedFake fake;
  ScopedOs os{fake};
  TForm1 form;
};

TEST_F(Dispatcher, KeyTableByMode) {
  const struct {
    std::int32_t mode;
    int key;
    std::string sent;
  } table[] = {
      {0, 1, kDown}, {0, 2, kUp}, {0, 3, kDownFiveTimes}, {0, 4, kBackspace},
      {1, 1, kDown}, {1, 2, kUp}, {1, 3, kShiftRight},    {1, 4, kCtrlC},
      {2, 1, kDown}, {2, 2, kUp}, {2, 3, kShiftRight},    {2, 4, kCtrl},
  };
  std::uint32_t at = 0;
  for (const auto& row : table) {
    SCOPED_TRACE("mode " + std::to_string(row.mode) + ", key " + std::to_string(row.key));
    RemapMode = row.mode;
    at += 10000;
    EXPECT_EQ(Press(row.key, at), row.sent);
    EXPECT_EQ(fake.Log(), row.sent) << "keys only";
  }
}

TEST_F(Dispatcher, RepeatFilterMeasuresFromTheLastMessageThatPassed) {
  const struct {
    const char* what;
    int firstKey;
    std::uint32_t firstAt;
    int secondKey;
    std::uint32_t secondAt;
    std::string secondSends;
  } table[] = {
      {"149 ms", 1, 10000, 1, 10149, ""},
      {"150 ms", 1, 10000, 1, 10150, kDown},
      {"149 ms, other key", 1, 10000, 2, 10149, ""},
      {"149 ms across the wrap", 1, kWrap - 99, 2, 49, ""},
      {"150 ms across the wrap", 1, kWrap - 99, 2, 50, kUp},
      {"after an id of no key", 0, 10000, 1, 10149, ""},
      {"at tick 149 after start", 1, 149, 2, 200, kUp},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.what);
    ResetMainUnit();
    SetHotKeys(1);
    Press(row.firstKey, row.firstAt);
    EXPECT_EQ(Press(row.secondKey, row.secondAt), row.secondSends);
  }
}

TEST_F(Dispatcher, AMessageOfNoKeyPassesTheFilterAndSendsNothing) {
  EXPECT_EQ(Press(0, 10000), "");
  EXPECT_EQ(fake.Log(), "");
  EXPECT_EQ(LastHotKeyTick, 10000u);
}

// Hot key 3 at muteAt, then hot key 4 at fourAt, optionally after an earlier toggle.
TEST_F(Dispatcher, GestureWindowAndToggleGuardBoundaries) {
  const struct {
    const char* what;
    std::optional<std::uint32_t> earlierToggleAt;
    std::uint32_t muteAt;
    std::uint32_t fourAt;
    bool toggles;
    std::string fourSends;
  } table[] = {
      {"d = 0", {}, 10000, 10000, true, ""},
      {"d = 499", {}, 10000, 10499, true, ""},
      {"d = 500", {}, 10000, 10500, false, kBackspace},
      {"d = 499 across the wrap", kWrap - 9999, kWrap - 99, 399, true, ""},
      {"d = 500 across the wrap", kWrap - 9999, kWrap - 99, 400, false, kBackspace},
      {"first toggle, tick 2000", {}, 1800, 2000, false, kBackspace},
      {"first toggle, tick 2001", {}, 1801, 2001, true, ""},
      {"e = 2000", 10000, 11900, 12000, false, ""},
      {"e = 2001", 10000, 11901, 12001, true, ""},
      {"e = 2000 across the wrap", kWrap - 999, 700, 1000, false, kBackspace},
      {"e = 2001 across the wrap", kWrap - 999, 701, 1001, true, ""},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.what);
    ResetMainUnit();
    SetHotKeys(1);
    fake.Form(FormId::frm_msg).caption = "ON";
    if (row.earlierToggleAt) {
      Press(3, *row.earlierToggleAt - 300);
      Press(4, *row.earlierToggleAt);
      ASSERT_TRUE(Toggled());
    }
    Press(3, row.muteAt);
    EXPECT_EQ(Press(4, row.fourAt), row.fourSends);
    EXPECT_EQ(Toggled(), row.toggles);
  }
}

// No mute press sent since start: LastMuteTick is 0, and the signed distance to it is short
// only around the wrap of the counter.
TEST_F(Dispatcher, WithNoMutePressYetTheGestureWindowLiesAroundTickZero) {
  const struct {
    std::uint32_t at;
    bool toggles;
  } table[] = {
      {kWrap - 499, false}, {kWrap - 498, true}, {0, true}, {499, true}, {500, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.at);
    LastToggleTick = 0x80000000;  // far from every tick of the table
    Press(4, row.at);
    EXPECT_EQ(Toggled(), row.toggles);
  }
  EXPECT_EQ(LastMuteTick, 0u);
}

TEST_F(Dispatcher, ToggleOffThenOn) {
  EXPECT_EQ(Press(3, 10000), kDownFiveTimes);
  EXPECT_EQ(Press(4, 10100), "") << "the accepting 255 press sends nothing";
  EXPECT_EQ(fake.Log(),
            "caption frm_msg OFF, "
            "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153, "
            "left frm_msg 566, top frm_msg 376, show frm_msg, paint frm_msg, topmost frm_msg, "
            "sleep 1000, hide frm_msg");
  EXPECT_EQ(Banner(), "OFF");
  EXPECT_EQ(fake.AtomReferences("NUBRIC1"), 0);
  EXPECT_EQ(fake.AtomReferences("NUBRIC2"), 0);
  EXPECT_EQ(fake.AtomReferences("NUBRIC3"), 1);
  EXPECT_EQ(fake.AtomReferences("NUBRIC4"), 1);
  EXPECT_EQ(fake.registrations.size(), 2u);
  EXPECT_FALSE(fake.Form(FormId::frm_msg).visible);
  EXPECT_EQ(LastToggleTick, 10100u);

  // The toggle left the repeat filter's time at the mute press; a volume-down message
  // queued before the release still goes out under the identifier it came with.
  EXPECT_EQ(Press(1, 10149), "");
  EXPECT_EQ(Press(1, 10150), kDown);

  EXPECT_EQ(Press(3, 20000), kDownFiveTimes);
  Press(4, 20100);
  EXPECT_EQ(
      fake.Log(),
      "caption frm_msg ON, "
      "addatom NUBRIC1 49156, register 49156 0 174, addatom NUBRIC2 49157, register 49157 0 175, "
      "left frm_msg 566, top frm_msg 376, show frm_msg, paint frm_msg, topmost frm_msg, "
      "sleep 1000, hide frm_msg");
  EXPECT_EQ(Banner(), "ON");
  EXPECT_EQ(fake.registrations.size(), 4u);
  for (const char* name : {"NUBRIC1", "NUBRIC2", "NUBRIC3", "NUBRIC4"}) {
    EXPECT_EQ(fake.AtomReferences(name), 1) << name;
  }
  EXPECT_EQ(Press(1, 30000), kDown) << "under the new identifier";

  SetHotKeys(2);
  EXPECT_TRUE(fake.atoms.empty());
  EXPECT_EQ(fake.deleteAtomOfUnknown, 0);
}

TEST_F(Dispatcher, OnlyTheExactCaptionOffCountsAsOff) {
  for (const char* caption : {"off", "OFF ", "", "Off"}) {
    SCOPED_TRACE(caption);
    ResetMainUnit();
    SetHotKeys(1);
    fake.Form(FormId::frm_msg).caption = caption;
    Press(3, 10000);
    Press(4, 10100);
    EXPECT_EQ(Banner(), "OFF");
  }
}

TEST_F(Dispatcher, BannerIsCentredByHalvesOfTheScreenAndOfItsOuterSize) {
  fake.screenWidth = 1024;
  fake.screenHeight = 101;
  fake.Form(FormId::frm_msg).width = 151;
  fake.Form(FormId::frm_msg).height = 201;
  Press(3, 10000);
  Press(4, 10100);
  EXPECT_EQ(fake.Log({"left", "top"}), "left frm_msg 437, top frm_msg -50");
}

TEST_F(Dispatcher, AMutePressDroppedByTheRepeatFilterDoesNotArmTheGesture) {
  EXPECT_EQ(Press(1, 10000), kDown);
  EXPECT_EQ(Press(3, 10100), "");
  EXPECT_EQ(Press(4, 10300), kBackspace);
  EXPECT_FALSE(Toggled());

  EXPECT_EQ(Press(3, 20000), kDownFiveTimes);
  EXPECT_EQ(Press(3, 20100), "");
  EXPECT_EQ(Press(4, 20550), kBackspace) << "measured from the mute press that was sent";
  EXPECT_FALSE(Toggled());
}

TEST_F(Dispatcher, TheGestureComesBeforeTheRepeatFilterAndThenTheGuard) {
  Press(3, 10000);
  Press(4, 10050);
  ASSERT_TRUE(Toggled());
  // Within the guard the 255 press is an ordinary one again.
  Press(3, 11000);
  EXPECT_EQ(Press(4, 11200), kBackspace);
  EXPECT_FALSE(Toggled());
  EXPECT_EQ(Banner(), "OFF");
}

// The mute key's time is read when its sending has ended; the filter's time before it began.
TEST_F(Dispatcher, TicksAreReadAroundTheSendsAsTheyHappen) {
  fake.msPerKeyEvent = 10;
  EXPECT_EQ(Press(3, 10000), kDownFiveTimes);
  EXPECT_EQ(fake.tick, 10100u);
  EXPECT_EQ(LastMuteTick, 10100u);
  EXPECT_EQ(LastHotKeyTick, 10000u);
  Press(4, 10599);
  EXPECT_TRUE(Toggled());

  RemapMode = 1;
  Press(3, 20000);
  EXPECT_EQ(LastMuteTick, 20040u);
  EXPECT_EQ(Press(4, 20540), kCtrlC);
  EXPECT_FALSE(Toggled());
}

TEST_F(Dispatcher, TheRangeErrorOfASendLeavesTheHandler) {
  RemapMode = 1;
  fake.layout = [](char ch) -> std::int16_t { return ch == 'c' ? -1 : UsLayoutVkKeyScan(ch); };
  EXPECT_THROW(Press(4, 10000), RangeError);
  EXPECT_EQ(LastHotKeyTick, 10000u);
  EXPECT_EQ(Press(2, 10150), kUp) << "the handler still works afterwards";
}

}  // namespace
}  // namespace nubric
