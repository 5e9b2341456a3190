#include "shell/launcher.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "fake/fake_platform.h"
#include "shell/main_window.h"

namespace nubric {
namespace {

class LauncherTest : public ::testing::Test {
 protected:
  FakePlatform fake;
  Launcher launcher{fake};
};

TEST_F(LauncherTest, AnIndexFrom0To6AsksForItsShowCommandAt5000) {
  const struct {
    std::int32_t index;
    std::uint16_t show;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 10}, {6, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    fake.ClearLog();
    launcher.LaunchProgram("x.exe", c.index);
    EXPECT_EQ(fake.Log({"createprocess"}),
              "createprocess cmd=x.exe flags=0x4000000 placement=show " + std::to_string(c.show) +
                  " at 5000,5000");
  }
}

// The program's own start-up settings then stand unchanged.
TEST_F(LauncherTest, AnyOtherIndexAsksForNoPlacement) {
  for (const std::int32_t index : {-1, 7, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(index);
    fake.ClearLog();
    EXPECT_NE(launcher.LaunchProgram("x.exe", index), 0u);
    EXPECT_EQ(fake.Log({"createprocess"}),
              "createprocess cmd=x.exe flags=0x4000000 placement=none");
  }
}

TEST_F(LauncherTest, EachCallChoosesItsPlacementAfresh) {
  launcher.LaunchProgram("x.exe", 5);
  fake.ClearLog();
  launcher.LaunchProgram("x.exe", -1);
  EXPECT_EQ(fake.Log({"createprocess"}), "createprocess cmd=x.exe flags=0x4000000 placement=none");
}

TEST_F(LauncherTest, AStartedProcessIsWaitedForThenBothHandlesAreClosed) {
  EXPECT_EQ(launcher.LaunchProgram("\"C:\\a b\\x.exe\" /y  z", 1), 4000u);
  // Process handle 20480, thread handle 20484.
  EXPECT_EQ(fake.Log(),
            "createprocess cmd=\"C:\\a b\\x.exe\" /y  z flags=0x4000000 placement=show 1 at "
            "5000,5000, waitidle 20480 10000, closehandle 20480, closehandle 20484");
  EXPECT_TRUE(fake.openHandles.empty());
}

TEST_F(LauncherTest, AFailedStartReturns0WithoutWaitingOrClosing) {
  fake.startSucceeds = false;
  EXPECT_EQ(launcher.LaunchProgram("nosuch.exe", 0), 0u);
  EXPECT_EQ(fake.Log(),
            "createprocess cmd=nosuch.exe flags=0x4000000 placement=show 0 at 5000,5000");
  EXPECT_TRUE(fake.openHandles.empty());
}

TEST_F(LauncherTest, EachActivationRunsTaskkillHiddenFromTheSystemDirectory) {
  MainWindow window(fake.Bundle());
  window.FormActivate();
  window.FormActivate();
  const std::string start =
      "createprocess cmd=\"C:\\windows\\system32\\taskkill.exe\" /im MGSysCtrl.exe /f "
      "flags=0x4000000 placement=show 0 at 5000,5000";
  EXPECT_EQ(fake.Log({"createprocess"}), start + ", " + start);
  EXPECT_TRUE(fake.openHandles.empty());
}

TEST_F(LauncherTest, TheSystemDirectoryIsQuotedAsOneToken) {
  fake.systemDirectory = "D:\\Win Dows\\System32";
  MainWindow window(fake.Bundle());
  window.FormActivate();
  EXPECT_EQ(fake.Log({"createprocess"}),
            "createprocess cmd=\"D:\\Win Dows\\System32\\taskkill.exe\" /im MGSysCtrl.exe /f "
            "flags=0x4000000 placement=show 0 at 5000,5000");
}

// A bare "\taskkill.exe" would be looked up at the root of the current drive.
TEST_F(LauncherTest, NothingStartsWhenTheSystemDirectoryCannotBeRead) {
  fake.systemDirectory = "";
  MainWindow window(fake.Bundle());
  window.FormActivate();
  EXPECT_EQ(fake.Log(), "");
}

}  // namespace
}  // namespace nubric
