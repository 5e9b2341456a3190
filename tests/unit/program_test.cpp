#include "shell/program.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fake/fake_platform.h"
#include "shell/main_window.h"

namespace nubric {
namespace {

class ProgramTest : public ::testing::Test {
 protected:
  bool AnyWindowCreated() const { return fake.windowsCreated; }

  FakePlatform fake;
};

constexpr const char* kRegisterAll =
    "addatom NUBRIC1 49152, register 49152 174, addatom NUBRIC2 49153, register 49153 175, "
    "addatom NUBRIC3 49154, register 49154 173, addatom NUBRIC4 49155, register 49155 255";
constexpr const char* kReleaseAll =
    "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153, "
    "unregister 49154, deleteatom 49154, unregister 49155, deleteatom 49155";
constexpr const char* kOutOfSight = "outofsight main-window";

TEST_F(ProgramTest, ASecondInstanceEndsWithNothingElse) {
  fake.otherInstanceRuns = true;
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(fake.Log(), "claiminstance NUBRIC_EXE");
  EXPECT_FALSE(AnyWindowCreated());
  EXPECT_TRUE(fake.hotKeys.registrations.empty());
}

TEST_F(ProgramTest, ANormalRunFromStartToClose) {
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(fake.Log(),
            std::string("claiminstance NUBRIC_EXE, windows NUBRIC(QV508用), ") + kRegisterAll +
                ", " + kOutOfSight +
                ", startprogram \"C:\\windows\\system32\\taskkill.exe\" /im MGSysCtrl.exe /f "
                "hidden at 5000,5000 wait 10000, " +
                kReleaseAll + ", loopend");
  EXPECT_EQ(fake.applicationTitle, "NUBRIC(QV508用)");
  EXPECT_TRUE(fake.hotKeys.atoms.empty());
}

TEST_F(ProgramTest, WhileRunningTheMainWindowTakesHotKeysAndTimerFires) {
  fake.commandLine = "nubric.exe -b";
  fake.allocationSucceeds = false;
  fake.whileRunning = [&] {
    fake.ClearLog();
    fake.tick = 60000;                        // clear of the repeat filter and the toggle gesture
    constexpr std::uint32_t kKey255 = 49155;  // the atom of "NUBRIC4", the fourth taken
    fake.handlers->OnHotKey(fake.hotKeys.ButtonsOf(kKey255), fake.tick);
    EXPECT_EQ(fake.Keys(), "down 17, up 17");  // mode -B: a press of Ctrl

    fake.handlers->OnTrimTimer();
    EXPECT_EQ(fake.Count("allocate"), 1u);
    fake.ClearLog();
  };
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(fake.Log(), std::string(kReleaseAll) + ", loopend");
}

TEST_F(ProgramTest, FirstShowReadsOptionsThenRegistersThenMovesOutOfSight) {
  fake.commandLine = "nubric.exe -R -M -A";
  MainWindow window(fake.Bundle());
  window.OnFirstShow();
  EXPECT_EQ(fake.Log(),
            std::string("trimtimer on, startprogram \"C:\\windows\\system32\\resmon.exe\" "
                        "normal at 5000,5000 wait 10000, ") +
                kRegisterAll + ", " + kOutOfSight);
  EXPECT_EQ(window.HotKeyDispatcher().State().mode, RemapMode::OptionA);
}

TEST_F(ProgramTest, FirstShowWithoutOptionsPutsTheModeBackToDefault) {
  MainWindow window(fake.Bundle());
  window.HotKeyDispatcher().SetMode(RemapMode::OptionB);
  window.OnFirstShow();
  EXPECT_EQ(fake.Log(), std::string(kRegisterAll) + ", " + kOutOfSight);
  EXPECT_EQ(window.HotKeyDispatcher().State().mode, RemapMode::Default);
  EXPECT_FALSE(fake.trimTimerEnabled);
}

}  // namespace
}  // namespace nubric
