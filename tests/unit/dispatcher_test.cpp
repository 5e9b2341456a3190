#include "remap/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform_fakes.h"
#include "shell/main_window.h"

namespace nubric {
namespace {

constexpr std::uint32_t kWrap = 0xFFFFFFFF;  // the last tick before the counter wraps to 0

const std::string kDown = "down 40, up 40";
const std::string kUp = "down 38, up 38";
const std::string kBackspace = "down 8, up 8";
const std::string kShiftRight = "down 16, down 39, up 39, up 16";
const std::string kCtrlC = "down 17, down 67, up 67, up 17";
const std::string kCtrl = "down 17, up 17";
const std::string kDownFiveTimes =
    kDown + ", " + kDown + ", " + kDown + ", " + kDown + ", " + kDown;

// A keyboard that takes time: each key event moves the clock on.
class TimedKeyboard : public FakeKeyboard {
 public:
  TimedKeyboard(CallLog& log, FakeClock& clock) : FakeKeyboard(log), clock_(clock) {}

  std::uint32_t msPerKeyEvent = 0;

  void SendKeyEvent(const KeyEvent& event) override {
    FakeKeyboard::SendKeyEvent(event);
    clock_.tick += msPerKeyEvent;
  }

 private:
  FakeClock& clock_;
};

// The program just started with the command line: all four hot keys registered, the banner
// reading "ON".
struct Started {
  explicit Started(const char* commandLine = "nubric.exe") {
    fake.commandLine.text = commandLine;
    window.OnFirstShow();
  }

  // Hot key `key` (1-4; 0 for an id that none of the four holds) handled at tick `at`: the keys
  // sent.
  std::string Press(int key, std::uint32_t at) { return PressQueued(key, at, at); }
  // The same for a press that happened at `stamp` (the message's time stamp) and waited in the
  // queue until `handledAt`.
  std::string PressQueued(int key, std::uint32_t stamp, std::uint32_t handledAt) {
    constexpr std::uint16_t kNoKey = 0xBEEF;
    const std::uint16_t ids[] = {kNoKey, Id(Button::VolumeDown), Id(Button::VolumeUp),
                                 Id(Button::Mute), Id(Button::Key255)};
    keyboard.ClearLog();
    fake.clock.tick = handledAt;
    window.OnHotKey(ids[key], stamp);
    return keyboard.Keys();
  }
  std::uint16_t Id(Button button) { return fake.hotKeys.IdOf(button); }
  bool Toggled() const { return !fake.log.Log({"caption"}).empty(); }
  // The repeat filter measures from `stamp`: a press of volume up 149 ms after it is dropped,
  // one 150 ms after it sent.
  void ExpectFilterFrom(std::uint32_t stamp) {
    EXPECT_EQ(Press(2, stamp + 149), "") << "filtered from " << stamp;
    EXPECT_EQ(Press(2, stamp + 150), "down 38, up 38") << "filtered from " << stamp;
  }

  PlatformFakes fake;
  TimedKeyboard keyboard{fake.log, fake.clock};
  MainWindow window{fake.Bundle(keyboard)};
};

class DispatcherTest : public ::testing::Test, public Started {};

TEST(Dispatcher, KeyTableByMode) {
  const struct {
    const char* commandLine;
    int key;
    std::string sent;
  } table[] = {
      {"nubric.exe", 1, kDown},          {"nubric.exe", 2, kUp},
      {"nubric.exe", 3, kDownFiveTimes}, {"nubric.exe", 4, kBackspace},
      {"nubric.exe -a", 1, kDown},       {"nubric.exe -a", 2, kUp},
      {"nubric.exe -a", 3, kShiftRight}, {"nubric.exe -a", 4, kCtrlC},
      {"nubric.exe -b", 1, kDown},       {"nubric.exe -b", 2, kUp},
      {"nubric.exe -b", 3, kShiftRight}, {"nubric.exe -b", 4, kCtrl},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(std::string(row.commandLine) + ", key " + std::to_string(row.key));
    Started run(row.commandLine);
    EXPECT_EQ(run.Press(row.key, 10000), row.sent);
    EXPECT_EQ(run.fake.log.Log(), row.sent) << "keys only";
  }
}

// A dispatcher that reads a table of the test's own, with some keys of the default mode
// replaced, and all four hot keys registered.
struct WithTable {
  explicit WithTable(std::initializer_list<std::pair<Button, const char*>> replaced) {
    for (const auto& [button, keys] : replaced) {
      table.SetEntry({RemapMode::Default, button}, keys, 2, "");
    }
    hotKeys.SetHotKeys(HotKeySetOp::RegisterAll);
  }
  std::string Press(Button button, std::uint32_t at) {
    fake.keyboard.ClearLog();
    fake.clock.tick = at;
    dispatcher.HandleHotKey(ButtonSet(button), at);
    return fake.keyboard.Keys();
  }

  PlatformFakes fake;
  KeyTable table;
  HotKeySet hotKeys{fake.hotKeys};
  Dispatcher dispatcher{fake.keyboard,     fake.clock,  hotKeys,       table,
                        fake.toggleBanner, fake.screen, fake.errorBox, fake.foregroundWindows};
};

// The mute time is taken after the last key of the entry.
TEST(DispatcherTable, AReplacedEntryIsReadAtTheNextPress) {
  WithTable run({{Button::Mute, "{UP}{UP}"}, {Button::Key255, ""}});
  EXPECT_EQ(run.Press(Button::Mute, 10000), kUp + ", " + kUp);
  EXPECT_EQ(run.dispatcher.State().lastMuteTick, 10000u);
  EXPECT_EQ(run.Press(Button::Key255, 20000), "");
}

TEST_F(DispatcherTest, RepeatFilterMeasuresFromTheLastMessageThatPassed) {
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
    Started run;
    run.Press(row.firstKey, row.firstAt);
    EXPECT_EQ(run.Press(row.secondKey, row.secondAt), row.secondSends);
  }
}

// The filter measures between the times the presses happened, whenever they are handled.
TEST_F(DispatcherTest, RepeatFilterComparesTheTimeStampsOfQueuedPresses) {
  const struct {
    const char* what;
    std::uint32_t stampStep;
    std::string sends;
  } table[] = {
      {"stamps 200 ms apart", 200, kDown + ", " + kDown + ", " + kDown + ", " + kDown},
      {"stamps 150 ms apart", 150, kDown + ", " + kDown + ", " + kDown + ", " + kDown},
      {"stamps 100 ms apart", 100, kDown + ", " + kDown},
      {"stamps 149 ms apart", 149, kDown + ", " + kDown},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.what);
    Started run;
    std::string sent;
    for (std::uint32_t i = 0; i < 4; ++i) {
      const std::string keys = run.PressQueued(1, 10000 + i * row.stampStep, 20000 + i);
      if (!keys.empty()) sent += (sent.empty() ? "" : ", ") + keys;
    }
    EXPECT_EQ(sent, row.sends);
  }
  Started run;
  EXPECT_EQ(run.PressQueued(1, 10000, 20000), kDown);
  EXPECT_EQ(run.PressQueued(2, 10100, 20001), "") << "the second of two stamped 100 ms apart";
  // From the stamp, not the handling tick.
  EXPECT_EQ(run.PressQueued(2, 10149, 20002), "");
  EXPECT_EQ(run.PressQueued(2, 10150, 20003), kUp);
}

// Presses made while the banner's second passes wait in the queue and are handled back to back
// once it has hidden: each counts, since they happened 200 ms apart.
TEST_F(DispatcherTest, PressesQueuedBehindTheBannerAllCount) {
  Press(3, 10000);
  Press(4, 10100);
  ASSERT_TRUE(Toggled());
  ASSERT_EQ(fake.clock.tick, 11100u) << "the banner's second";
  std::string sent;
  for (std::uint32_t i = 0; i < 4; ++i) {
    sent += (i == 0 ? "" : ", ") + PressQueued(4, 10300 + i * 200, 11100 + i);
  }
  EXPECT_EQ(sent, kBackspace + ", " + kBackspace + ", " + kBackspace + ", " + kBackspace);
}

TEST_F(DispatcherTest, AMessageOfNoKeyPassesTheFilterAndSendsNothing) {
  EXPECT_EQ(Press(0, 10000), "");
  EXPECT_EQ(fake.log.Log(), "");
  ExpectFilterFrom(10000);
}

// Without atoms every identifier is 0, and a message of id 0 is each of the four buttons.
TEST_F(DispatcherTest, EveryButtonWhoseIdentifierMatchesSends) {
  Started run;
  run.fake.hotKeys.atomsFail = true;
  run.window.OnClose();
  run.window.OnFirstShow();
  run.fake.clock.tick = 10000;
  run.keyboard.ClearLog();
  run.window.OnHotKey(0, run.fake.clock.tick);
  EXPECT_EQ(run.keyboard.Keys(), kDown + ", " + kUp + ", " + kDownFiveTimes + ", " + kBackspace);
}

// Hot key 3 at muteAt, then hot key 4 at fourAt, optionally after an earlier toggle.
TEST_F(DispatcherTest, GestureWindowAndToggleGuardBoundaries) {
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
    Started run;
    if (row.earlierToggleAt) {
      run.Press(3, *row.earlierToggleAt - 300);
      run.Press(4, *row.earlierToggleAt);
      ASSERT_TRUE(run.Toggled());
    }
    run.Press(3, row.muteAt);
    EXPECT_EQ(run.Press(4, row.fourAt), row.fourSends);
    EXPECT_EQ(run.Toggled(), row.toggles);
  }
}

// No mute press sent since start: lastMuteTick is 0, and the signed distance to it is short
// only around the wrap of the counter. Just after tick 0 the guard of the start's toggle tick,
// also 0, holds the gesture back; 2001 is clear of the guard but not within the window.
TEST_F(DispatcherTest, WithNoMutePressYetTheGestureWindowLiesAroundTickZero) {
  const struct {
    std::uint32_t at;
    bool toggles;
  } table[] = {
      {kWrap - 499, false},
      {kWrap - 498, true},
      {kWrap, true},
      {2001, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.at);
    Started run;
    run.Press(4, row.at);
    EXPECT_EQ(run.Toggled(), row.toggles);
    if (!row.toggles) {
      // The press left the mute time at 0: the next window around tick zero still toggles.
      run.Press(4, kWrap);
      EXPECT_TRUE(run.Toggled());
    }
  }
}

TEST_F(DispatcherTest, ToggleOffThenOn) {
  EXPECT_EQ(Press(3, 10000), kDownFiveTimes);
  EXPECT_EQ(Press(4, 10100), "") << "the accepting 255 press sends nothing";
  EXPECT_EQ(fake.log.Log(),
            "caption toggle-banner OFF, "
            "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153, "
            "show toggle-banner at 566,376, sleep 1000, hide toggle-banner, "
            "icon off NUBRIC(QV508用) / Remapping OFF / Default mode");
  EXPECT_EQ(fake.toggleBanner.caption, "OFF");
  EXPECT_EQ(fake.hotKeys.AtomReferences("NUBRIC1"), 0);
  EXPECT_EQ(fake.hotKeys.AtomReferences("NUBRIC2"), 0);
  EXPECT_EQ(fake.hotKeys.AtomReferences("NUBRIC3"), 1);
  EXPECT_EQ(fake.hotKeys.AtomReferences("NUBRIC4"), 1);
  EXPECT_EQ(fake.hotKeys.registrations.size(), 2u);
  EXPECT_FALSE(fake.toggleBanner.visible);

  // The toggle left the repeat filter's time at the mute press; a volume-down message
  // queued before the release still goes out under the identifier it came with.
  EXPECT_EQ(Press(1, 10149), "");
  EXPECT_EQ(Press(1, 10150), kDown);

  // The guard counts from the accepting 255 press: 2000 ms later the gesture does not toggle.
  EXPECT_EQ(Press(3, 11700), kDownFiveTimes);
  EXPECT_EQ(Press(4, 12100), kBackspace);
  EXPECT_EQ(fake.log.Log({"caption"}), "");

  EXPECT_EQ(Press(3, 20000), kDownFiveTimes);
  Press(4, 20100);
  EXPECT_EQ(fake.log.Log(),
            "caption toggle-banner ON, "
            "addatom NUBRIC1 49156, register 49156 174, addatom NUBRIC2 49157, register 49157 175, "
            "show toggle-banner at 566,376, sleep 1000, hide toggle-banner, "
            "icon on NUBRIC(QV508用) / Remapping ON / Default mode");
  EXPECT_EQ(fake.toggleBanner.caption, "ON");
  EXPECT_EQ(fake.hotKeys.registrations.size(), 4u);
  for (const char* name : {"NUBRIC1", "NUBRIC2", "NUBRIC3", "NUBRIC4"}) {
    EXPECT_EQ(fake.hotKeys.AtomReferences(name), 1) << name;
  }
  EXPECT_EQ(Press(1, 30000), kDown) << "under the new identifier";

  window.OnClose();
  EXPECT_TRUE(fake.hotKeys.atoms.empty());
  EXPECT_EQ(fake.hotKeys.deleteAtomOfUnknown, 0);
}

// The dispatcher keeps the state; the banner only shows it.
TEST_F(DispatcherTest, TheStateIsTheDispatchersWhateverTheBannerReads) {
  fake.toggleBanner.caption = "OFF";
  Press(3, 10000);
  Press(4, 10100);
  EXPECT_EQ(fake.log.Log({"caption", "unregister"}),
            "caption toggle-banner OFF, unregister 49152, unregister 49153");
  Press(3, 20000);
  Press(4, 20100);
  EXPECT_EQ(fake.log.Log({"caption", "register"}),
            "caption toggle-banner ON, register 49156 174, register 49157 175")
      << "the next toggle switches back on";
}

// The banner is 149 by 48 pixels (window_facts.h); each half is rounded down on its own.
TEST_F(DispatcherTest, BannerIsCentredByHalvesOfTheScreenAndOfItsOuterSize) {
  fake.screen.width = 1025;
  fake.screen.height = 31;
  Press(3, 10000);
  Press(4, 10100);
  EXPECT_EQ(fake.log.Log({"show"}), "show toggle-banner at 438,-9");
}

TEST_F(DispatcherTest, AMutePressDroppedByTheRepeatFilterDoesNotArmTheGesture) {
  EXPECT_EQ(Press(1, 10000), kDown);
  EXPECT_EQ(Press(3, 10100), "");
  EXPECT_EQ(Press(4, 10300), kBackspace);
  EXPECT_FALSE(Toggled());

  EXPECT_EQ(Press(3, 20000), kDownFiveTimes);
  EXPECT_EQ(Press(3, 20100), "");
  EXPECT_EQ(Press(4, 20550), kBackspace) << "measured from the mute press that was sent";
  EXPECT_FALSE(Toggled());
}

TEST_F(DispatcherTest, TheGestureComesBeforeTheRepeatFilterAndThenTheGuard) {
  Press(3, 10000);
  Press(4, 10050);
  ASSERT_TRUE(Toggled());
  // Within the guard the 255 press is an ordinary one again.
  Press(3, 11000);
  EXPECT_EQ(Press(4, 11200), kBackspace);
  EXPECT_FALSE(Toggled());
  EXPECT_EQ(fake.toggleBanner.caption, "OFF");
}

// The mute key's time is read when its sending has ended (at 10 ms a key event); the filter's
// time before it began.
TEST(Dispatcher, TicksAreReadAroundTheSendsAsTheyHappen) {
  const struct {
    const char* commandLine;
    std::string mute;
    std::uint32_t sentAt;
    std::string key255;
  } modes[] = {
      {"nubric.exe", kDownFiveTimes, 10100, kBackspace},
      {"nubric.exe -a", kShiftRight, 10040, kCtrlC},
  };
  for (const auto& m : modes) {
    for (const std::uint32_t after : {499u, 500u}) {
      SCOPED_TRACE(std::string(m.commandLine) + ", 255 after " + std::to_string(after));
      Started run(m.commandLine);
      run.keyboard.msPerKeyEvent = 10;
      EXPECT_EQ(run.Press(3, 10000), m.mute);
      EXPECT_EQ(run.fake.clock.tick, m.sentAt);
      const bool toggles = after < 500;
      EXPECT_EQ(run.Press(4, m.sentAt + after), toggles ? "" : m.key255);
      EXPECT_EQ(run.Toggled(), toggles);
    }
    SCOPED_TRACE(m.commandLine);
    Started run(m.commandLine);
    run.keyboard.msPerKeyEvent = 10;
    run.Press(3, 10000);
    run.ExpectFilterFrom(10000);
  }
}

const auto kLayoutWithoutC = [](char ch) -> std::int16_t {
  return ch == 'c' ? -1 : UsLayoutVkKeyScan(ch);
};

// The send stops at the failing character with Ctrl released, the error box reports it, and
// the handler goes on working.
TEST(Dispatcher, ARangeErrorOfASendShowsTheErrorBox) {
  Started run("nubric.exe -a");
  run.keyboard.layout = kLayoutWithoutC;
  EXPECT_EQ(run.Press(4, 10000), kCtrl);
  EXPECT_EQ(run.fake.log.Log(), kCtrl + ", errorbox 範囲チェックエラー");
  EXPECT_EQ(run.Press(2, 10149), "") << "the press passed the repeat filter";
  EXPECT_EQ(run.Press(2, 10150), kUp) << "the handler still works afterwards";
}

// The box's modal loop hands on the presses that come while it is open: they are sent, Ctrl is
// released, and no second box opens inside the first. Once it is closed, the next error shows
// one again.
TEST(Dispatcher, OneErrorBoxAtATime) {
  Started run("nubric.exe -a");
  run.keyboard.layout = kLayoutWithoutC;
  int boxesOpen = 0;
  int mostBoxesOpen = 0;
  run.fake.errorBox.whileOpen = [&] {
    mostBoxesOpen = std::max(mostBoxesOpen, ++boxesOpen);
    if (boxesOpen == 1) {
      for (const std::uint32_t at : {10200u, 10400u, 10600u}) {
        run.fake.clock.tick = at;
        run.window.OnHotKey(run.fake.hotKeys.IdOf(Button::Key255), at);
      }
    }
    --boxesOpen;
  };
  EXPECT_EQ(run.Press(4, 10000), kCtrl + ", " + kCtrl + ", " + kCtrl + ", " + kCtrl);
  EXPECT_EQ(run.fake.log.Count("errorbox"), 1u);
  EXPECT_EQ(mostBoxesOpen, 1);
  run.fake.errorBox.whileOpen = nullptr;
  {
    SCOPED_TRACE("the presses inside were handled as ever");
    run.ExpectFilterFrom(10600);
  }

  EXPECT_EQ(run.Press(4, 20000), kCtrl);
  EXPECT_EQ(run.fake.log.Log(), kCtrl + ", errorbox 範囲チェックエラー")
      << "closed: the next error shows";
}

// A failing send ends the message there: no further keys, no mute time.
TEST(DispatcherTable, ARangeErrorEndsTheMessageAtTheFailingSend) {
  WithTable run({{Button::Mute, "^c^c^c"}});
  run.fake.keyboard.layout = kLayoutWithoutC;
  EXPECT_EQ(run.Press(Button::Mute, 10000), kCtrl);
  EXPECT_EQ(run.fake.log.Count("errorbox"), 1u);
  EXPECT_EQ(run.dispatcher.State().lastMuteTick, 0u);
}

}  // namespace
}  // namespace nubric
