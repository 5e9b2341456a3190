// A button another program holds at start: tried again after the vendor's utility was ended and
// by a retry timer that runs only while a button is missing; reported once, 10 s after start.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform_fakes.h"
#include "shell/main_window.h"

namespace nubric {
namespace {

constexpr std::uint32_t kStartTick = 100000;
constexpr std::uint32_t kRetryMs = MainWindow::kRetryTimerIntervalMs;
// When a button still held by another program is reported, as the README promises it: by its
// value, so that a change of the program's constant shows here.
constexpr std::uint32_t kReportAfterMs = 10000;

struct Started {
  explicit Started(std::set<std::uint32_t> heldElsewhere, Language language = Language::English)
      : window(InLanguage(fake, language)) {
    fake.hotKeys.heldElsewhere = std::move(heldElsewhere);
    fake.clock.tick = kStartTick;
    window.OnFirstShow();
    window.OnActivated();
  }
  // The retry timer's fires up to `until` (ticks since start), each kRetryMs after the last.
  void RunTimerUntil(std::uint32_t until) {
    while (fake.timers.Running(TimerId::HotKeyRetry) &&
           fake.clock.tick + kRetryMs <= kStartTick + until) {
      fake.clock.tick += kRetryMs;
      window.OnRetryTimer();
    }
  }
  // Mute, then the 255 button 100 ms later, clear of the toggle guard.
  void Toggle() {
    fake.clock.tick += 3000;
    window.OnHotKey(fake.hotKeys.IdOf(Button::Mute), fake.clock.tick);
    fake.clock.tick += 100;
    window.OnHotKey(fake.hotKeys.IdOf(Button::Key255), fake.clock.tick);
  }
  std::string Press(Button button) {
    fake.keyboard.ClearLog();
    fake.clock.tick += 1000;
    window.OnHotKey(fake.hotKeys.IdOf(button), fake.clock.tick);
    return fake.keyboard.Keys();
  }

  static Platform InLanguage(PlatformFakes& fake, Language language) {
    fake.uiLanguage.language = language;
    return fake.Bundle();
  }

  PlatformFakes fake;
  MainWindow window;
};

TEST(HotKeyRetry, WithAllFourButtonsHeldNoTimerRuns) {
  Started started({});
  EXPECT_EQ(started.fake.log.Count("retrytimer"), 0u);
  started.Toggle();  // OFF
  EXPECT_EQ(started.fake.toggleBanner.caption, "OFF");
  started.Toggle();  // ON
  EXPECT_EQ(started.fake.toggleBanner.caption, "ON");
  EXPECT_EQ(started.fake.log.Count("retrytimer"), 0u);
  EXPECT_FALSE(started.fake.timers.Running(TimerId::HotKeyRetry));
}

// The vendor's utility held volume down when OnFirstShow registered the hot keys; the termination
// command ends it, and a fire of the retry timer takes the button.
TEST(HotKeyRetry, AButtonTheUtilityHeldIsTakenOnceItHasEnded) {
  Started started({0xAE});
  EXPECT_EQ(started.fake.log.Log({"startprogram", "register", "retrytimer"}),
            "register 49152 174, register 49153 175, register 49154 173, "
            "register 49155 255, "
            "startprogram \"C:\\windows\\system32\\taskkill.exe\" /im MGSysCtrl.exe /f "
            "hidden at 5000,5000 wait 10000, "
            "register 49152 174, retrytimer start 500");
  EXPECT_FALSE(started.fake.hotKeys.HasRegistered(0xAE));
  EXPECT_EQ(started.fake.hotKeys.AtomReferences("NUBRIC1"), 1) << "held, to be taken";
  started.RunTimerUntil(2000);
  EXPECT_TRUE(started.fake.timers.Running(TimerId::HotKeyRetry));

  started.fake.hotKeys.heldElsewhere.clear();  // the utility has ended
  started.fake.keyboard.ClearLog();
  started.RunTimerUntil(3000);
  EXPECT_EQ(started.fake.log.Log(), "register 49152 174, retrytimer stop");
  EXPECT_EQ(started.fake.log.Count("notice"), 0u);
  EXPECT_EQ(started.Press(Button::VolumeDown), "down 40, up 40");

  started.RunTimerUntil(20000);
  EXPECT_EQ(started.fake.log.Count("notice"), 0u) << "taken in time: nothing to say";
}

// One box 10 s after start, naming the button; the others work meanwhile, and the retries go on
// until the other program lets the button go.
TEST(HotKeyRetry, AButtonStillHeldTenSecondsAfterStartIsReportedOnce) {
  Started started({0xAE});
  started.RunTimerUntil(2000);
  EXPECT_EQ(started.Press(Button::VolumeUp), "down 38, up 38");  // a second on
  started.RunTimerUntil(kReportAfterMs - 1);
  EXPECT_TRUE(started.fake.notices.posted.empty()) << "not before 10 s";
  started.RunTimerUntil(kReportAfterMs);
  ASSERT_EQ(started.fake.notices.posted.size(), 1u) << "at the retry timer's fire at 10 s";
  EXPECT_EQ(started.fake.notices.posted.front(),
            "Another program holds the volume down button as its hot key, so NUBRIC cannot remap "
            "it. NUBRIC takes it as soon as that program lets it go; the other buttons work "
            "meanwhile.");
  started.RunTimerUntil(60000);
  EXPECT_EQ(started.fake.notices.posted.size(), 1u) << "once";
  EXPECT_TRUE(started.fake.timers.Running(TimerId::HotKeyRetry));

  started.fake.hotKeys.heldElsewhere.clear();
  started.RunTimerUntil(61000);
  EXPECT_FALSE(started.fake.timers.Running(TimerId::HotKeyRetry));
  EXPECT_EQ(started.Press(Button::VolumeDown), "down 40, up 40");
  started.window.OnClose();
  EXPECT_TRUE(started.fake.hotKeys.atoms.empty());
}

TEST(HotKeyRetry, SeveralButtonsAreNamedInOneBox) {
  Started started({0xAE, 0xAD, 0xFF});
  started.RunTimerUntil(kReportAfterMs);
  ASSERT_EQ(started.fake.notices.posted.size(), 1u);
  EXPECT_EQ(started.fake.notices.posted.front(),
            "Another program holds the volume down, mute and key 255 buttons as its hot keys, so "
            "NUBRIC cannot remap them. NUBRIC takes them as soon as that program lets them go; "
            "the other buttons work meanwhile.");
}

// A Japanese user reads the box in Japanese, the buttons under their Japanese names.
TEST(HotKeyRetry, TheBoxIsInJapaneseForAJapaneseUser) {
  const struct {
    std::set<std::uint32_t> held;
    std::string notice;
  } cases[] = {
      {{0xAF},
       "ほかのプログラムが「音量アップ」のボタンをホットキーとして使っているため、NUBRIC はこの"
       "ボタンを置き換えられません。そのプログラムがボタンを放すとすぐに、NUBRIC が受け取ります。"
       "それまでの間も、ほかのボタンは使えます。"},
      {{0xAE, 0xAD, 0xFF},
       "ほかのプログラムが「音量ダウン」「ミュート」「キー 255」のボタンをホットキーとして使って"
       "いるため、NUBRIC はこれらのボタンを置き換えられません。そのプログラムがボタンを放すとすぐ"
       "に、NUBRIC が受け取ります。それまでの間も、ほかのボタンは使えます。"},
  };
  for (const auto& c : cases) {
    Started started(c.held, Language::Japanese);
    started.RunTimerUntil(kReportAfterMs);
    ASSERT_EQ(started.fake.notices.posted.size(), 1u);
    EXPECT_EQ(started.fake.notices.posted.front(), c.notice);
  }
}

// Taken in between and lost again when the gesture turns the remapping on: retried, and reported
// as at start, 10 s after the gesture, for the user has no other way to know why the key is dead.
TEST(HotKeyRetry, AVolumeKeyLostAtAToggleIsRetriedAndReportedTenSecondsLater) {
  Started started({});
  started.Toggle();  // OFF: the volume keys are given back
  started.fake.hotKeys.heldElsewhere = {0xAF};
  started.Toggle();  // ON: volume up is refused
  const std::uint32_t onAt = started.fake.clock.tick - kStartTick;
  EXPECT_EQ(started.fake.toggleBanner.caption, "ON");
  EXPECT_FALSE(started.fake.hotKeys.HasRegistered(0xAF));
  EXPECT_EQ(started.fake.hotKeys.AtomReferences("NUBRIC2"), 1) << "held, to be taken";
  EXPECT_TRUE(started.fake.timers.Running(TimerId::HotKeyRetry));
  started.RunTimerUntil(onAt + kReportAfterMs - kRetryMs);
  EXPECT_EQ(started.fake.log.Count("notice"), 0u);
  started.RunTimerUntil(onAt + kReportAfterMs + kRetryMs);
  ASSERT_EQ(started.fake.notices.posted.size(), 1u);
  EXPECT_NE(started.fake.notices.posted.front().find("volume up"), std::string::npos)
      << started.fake.notices.posted.front();
  started.fake.hotKeys.heldElsewhere.clear();
  started.RunTimerUntil(onAt + 40000);
  EXPECT_FALSE(started.fake.timers.Running(TimerId::HotKeyRetry));
  EXPECT_EQ(started.Press(Button::VolumeUp), "down 38, up 38");
  EXPECT_EQ(started.fake.notices.posted.size(), 1u);
}

// In the OFF state the volume keys are the system's on purpose: not missing, no timer.
TEST(HotKeyRetry, TogglingOffStopsTheRetriesOfTheVolumeKeys) {
  Started started({0xAE});
  EXPECT_TRUE(started.fake.timers.Running(TimerId::HotKeyRetry));
  started.Toggle();  // OFF
  EXPECT_EQ(started.fake.toggleBanner.caption, "OFF");
  EXPECT_FALSE(started.fake.timers.Running(TimerId::HotKeyRetry));
  started.RunTimerUntil(30000);
  EXPECT_EQ(started.fake.log.Count("notice"), 0u);
}

}  // namespace
}  // namespace nubric
