#include "shell/program.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform_fakes.h"
#include "shell/main_window.h"

namespace nubric {
namespace {

class ProgramTest : public ::testing::Test {
 protected:
  bool AnyWindowCreated() const { return fake.log.Count("windows") != 0; }

  PlatformFakes fake;
};

// What the system does with the main window of a run: shows it (first show, then activation),
// hands it the messages of the run, then closes it.
void ShownThenClosed(MainWindowHandlers& window, const std::function<void()>& running = {}) {
  window.OnFirstShow();
  window.OnActivated();
  if (running) running();
  window.OnClose();
}

constexpr const char* kRegisterAll =
    "addatom NUBRIC1 49152, register 49152 174, addatom NUBRIC2 49153, register 49153 175, "
    "addatom NUBRIC3 49154, register 49154 173, addatom NUBRIC4 49155, register 49155 255";
constexpr const char* kReleaseAll =
    "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153, "
    "unregister 49154, deleteatom 49154, unregister 49155, deleteatom 49155";
// The icon comes once the buttons work, then the window goes out of sight; the icon goes after
// the buttons are given back.
constexpr const char* kIconThenOutOfSight =
    "icon on NUBRIC(QV508用) / Remapping ON / Default mode, outofsight main-window";
constexpr const char* kIconGoes = "removeicon";

TEST_F(ProgramTest, ASecondInstanceEndsWithNothingElse) {
  fake.singleInstance.otherInstanceRuns = true;
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(fake.log.Log(), "claiminstance NUBRIC_EXE");
  EXPECT_FALSE(AnyWindowCreated());
  EXPECT_TRUE(fake.hotKeys.registrations.empty());
}

TEST_F(ProgramTest, ANormalRunFromStartToClose) {
  fake.windows.messages = [](MainWindowHandlers& window) { ShownThenClosed(window); };
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(fake.log.Log(),
            std::string("claiminstance NUBRIC_EXE, windows NUBRIC(QV508用), ") + kRegisterAll +
                ", " + kIconThenOutOfSight +
                ", startprogram \"C:\\windows\\system32\\taskkill.exe\" /im MGSysCtrl.exe /f "
                "hidden at 5000,5000 wait 10000, " +
                kReleaseAll + ", " + kIconGoes + ", loopend");
  EXPECT_TRUE(fake.hotKeys.atoms.empty());
}

TEST_F(ProgramTest, WhileRunningTheMainWindowTakesHotKeysAndTimerFires) {
  fake.commandLine.text = "nubric.exe -b";
  fake.memory.allocationSucceeds = false;
  fake.windows.messages = [&](MainWindowHandlers& window) {
    ShownThenClosed(window, [&] {
      fake.keyboard.ClearLog();
      fake.clock.tick = 60000;                  // clear of the repeat filter and the toggle gesture
      constexpr std::uint32_t kKey255 = 49155;  // the atom of "NUBRIC4", the fourth taken
      window.OnHotKey(kKey255, fake.clock.tick);
      EXPECT_EQ(fake.keyboard.Keys(), "down 17, up 17");  // mode -B: a press of Ctrl

      window.OnTrimTimer();
      EXPECT_EQ(fake.log.Count("allocate"), 1u);
      fake.keyboard.ClearLog();
    });
  };
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(fake.log.Log(), std::string(kReleaseAll) + ", " + kIconGoes + ", loopend");
}

// The keys a press of the 255 button sends, clear of the repeat filter and the gesture.
std::string PressKey255(MainWindow& window, PlatformFakes& fake) {
  fake.keyboard.ClearLog();
  fake.clock.tick += 10000;
  window.OnHotKey(fake.hotKeys.IdOf(Button::Key255), fake.clock.tick);
  return fake.keyboard.Keys();
}

TEST_F(ProgramTest, FirstShowReadsOptionsThenRegistersThenMovesOutOfSight) {
  fake.commandLine.text = "nubric.exe -R -M -A";
  MainWindow window(fake.Bundle());
  window.OnFirstShow();
  EXPECT_EQ(fake.log.Log(),
            std::string("trimtimer start 30000, startprogram \"C:\\windows\\system32\\resmon.exe\" "
                        "normal at 5000,5000 wait 10000, ") +
                kRegisterAll + ", icon on NUBRIC(QV508用) / Remapping ON / Mode -A, " +
                "outofsight main-window");
  EXPECT_EQ(PressKey255(window, fake), "down 17, down 67, up 67, up 17") << "mode A: Ctrl+C";
}

TEST_F(ProgramTest, FirstShowWithoutOptionsLeavesTheDefaultMode) {
  MainWindow window(fake.Bundle());
  window.OnFirstShow();
  EXPECT_EQ(fake.log.Log(), std::string(kRegisterAll) + ", " + kIconThenOutOfSight);
  EXPECT_EQ(PressKey255(window, fake), "down 8, up 8") << "the default mode: Backspace";
  EXPECT_FALSE(fake.timers.Running(TimerId::Trim));
}

}  // namespace
}  // namespace nubric
