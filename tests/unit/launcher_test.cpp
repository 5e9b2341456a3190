/*
 * Checks which program starts reach the recording fakes, first from the launcher itself and then
 * from the main window when it is activated. The main window tests build their own window on the
 * same fakes, so both routes write to one log. That log is compared as exact text, so one extra
 * call fails a test.
 */
#include "shell/launcher.h"

#include <gtest/gtest.h>

#include <string>

#include "platform_fakes.h"
#include "shell/main_window.h"

namespace nubric {
namespace {

class LauncherTest : public ::testing::Test {
 protected:
  // Declared before the launcher, which is built on its processes: members are constructed in this
  // order and destroyed in reverse.
  PlatformFakes fake;
  Launcher launcher{fake.processes};
};

TEST_F(LauncherTest, EachShowAsksForItsShowAt5000AndAWaitOf10Seconds) {
  const struct {
    WindowShow show;
    const char* logged;
  } cases[] = {{WindowShow::Hidden, "hidden"}, {WindowShow::Normal, "normal"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    // The comparison below takes the whole log, so the hidden start would otherwise still stand
    // before the normal one.
    fake.keyboard.ClearLog();
    EXPECT_NE(launcher.LaunchProgram("x.exe", c.show), 0u);
    EXPECT_EQ(fake.log.Log(),
              std::string("startprogram x.exe ") + c.logged + " at 5000,5000 wait 10000");
  }
}

TEST_F(LauncherTest, AStartedProgramGivesItsProcessIdAndTheCommandLineGoesAsItIs) {
  EXPECT_EQ(launcher.LaunchProgram("\"C:\\a b\\x.exe\" /y  z", WindowShow::Normal), 4000u);
  EXPECT_EQ(fake.log.Log(), "startprogram \"C:\\a b\\x.exe\" /y  z normal at 5000,5000 wait 10000");
}

TEST_F(LauncherTest, AFailedStartReturns0) {
  fake.processes.startSucceeds = false;
  EXPECT_EQ(launcher.LaunchProgram("nosuch.exe", WindowShow::Hidden), 0u);
  EXPECT_EQ(fake.log.Log(), "startprogram nosuch.exe hidden at 5000,5000 wait 10000");
}

TEST_F(LauncherTest, EachActivationRunsTaskkillHiddenFromTheSystemDirectory) {
  MainWindow window(fake.Bundle());
  window.OnActivated();
  window.OnActivated();
  // The path stands in quotes and the switches outside them.
  const std::string start =
      "startprogram \"C:\\windows\\system32\\taskkill.exe\" /im MGSysCtrl.exe /f hidden at "
      "5000,5000 wait 10000";
  // Two activations give two starts: the window does not hold back the second because of the
  // first.
  EXPECT_EQ(fake.log.Log(), start + ", " + start);
}

TEST_F(LauncherTest, TheSystemDirectoryIsQuotedAsOneToken) {
  // Without quotes, the blank in this path would end the program's name at D:\Win.
  fake.processes.systemDirectory = "D:\\Win Dows\\System32";
  MainWindow window(fake.Bundle());
  window.OnActivated();
  EXPECT_EQ(fake.log.Log(),
            "startprogram \"D:\\Win Dows\\System32\\taskkill.exe\" /im MGSysCtrl.exe /f hidden at "
            "5000,5000 wait 10000");
}

// A bare "\taskkill.exe" would be looked up at the root of the current drive.
TEST_F(LauncherTest, NothingStartsWhenTheSystemDirectoryCannotBeRead) {
  fake.processes.systemDirectory = "";
  MainWindow window(fake.Bundle());
  window.OnActivated();
  EXPECT_EQ(fake.log.Log(), "");
}

}  // namespace
}  // namespace nubric
