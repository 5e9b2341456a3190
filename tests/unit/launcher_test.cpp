#include "shell/launcher.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "shell/main_window.h"
#include "shell/main_unit.h"
#include "fake/fake_seam.h"

namespace nubric {
namespace {

class Launcher : public ::testing::Test {
 protected:
  Launcher() {
    ResetMainUnit();
    // Every field distinct, so that a field copied into the wrong place or left out shows.
    fake.startupRecord = {.cb = 68,
                          .lpReserved = 0x11,
                          .lpDesktop = 0x22,
                          .lpTitle = 0x33,
                          .dwX = 44,
                          .dwY = 55,
                          .dwXSize = 66,
                          .dwYSize = 77,
                          .dwXCountChars = 88,
                          .dwYCountChars = 99,
                          .dwFillAttribute = 0x1F,
                          .dwFlags = 0x100,  // STARTF_USESTDHANDLES
                          .wShowWindow = 8,
                          .cbReserved2 = 12,
                          .lpReserved2 = 0x44,
                          .hStdInput = 0x55,
                          .hStdOutput = 0x66,
                          .hStdError = 0x77};
  }

  FakeSeam fake;
  ScopedOs os{fake};
};

TEST_F(Launcher, AnIndexFrom0To6AddsShowAndPositionAndKeepsTheRestOfTheRecord) {
  const struct {
    std::int32_t index;
    std::uint16_t show;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 10}, {6, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    fake.ClearLog();
    LaunchProgram("x.exe", c.index);
    EXPECT_EQ(fake.Log({"createprocess"}),
              "createprocess app=null cmd=x.exe inherit=0 flags=0x4000000 startflags=0x105 "
              "x=5000 y=5000 show=" +
                  std::to_string(c.show));
    StartupRecord expected = fake.startupRecord;
    expected.dwFlags = 0x105;
    expected.dwX = expected.dwY = 5000;
    expected.wShowWindow = c.show;
    EXPECT_EQ(fake.lastStartup, expected);
  }
}

TEST_F(Launcher, AnyOtherIndexLeavesTheRecordExactlyAsRead) {
  for (const std::int32_t index : {-1, 7, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(index);
    EXPECT_NE(LaunchProgram("x.exe", index), 0u);
    EXPECT_EQ(fake.lastStartup, fake.startupRecord);
  }
}

TEST_F(Launcher, EachCallStartsFromAFreshCopyOfTheProgramsOwnRecord) {
  LaunchProgram("x.exe", 5);
  LaunchProgram("x.exe", -1);
  EXPECT_EQ(fake.lastStartup, fake.startupRecord);
}

TEST_F(Launcher, AStartedProcessIsWaitedForThenBothHandlesAreClosed) {
  EXPECT_EQ(LaunchProgram("\"C:\\a b\\x.exe\" /y  z", 1), 4000u);
  // Process handle 20480, thread handle 20484.
  EXPECT_EQ(fake.Log(),
            "createprocess app=null cmd=\"C:\\a b\\x.exe\" /y  z inherit=0 flags=0x4000000 "
            "startflags=0x105 x=5000 y=5000 show=1, "
            "waitidle 20480 10000, closehandle 20480, closehandle 20484");
  EXPECT_TRUE(fake.openHandles.empty());
}

TEST_F(Launcher, AFailedCreationReturns0WithoutWaitingOrClosing) {
  fake.createProcessSucceeds = false;
  EXPECT_EQ(LaunchProgram("nosuch.exe", 0), 0u);
  EXPECT_EQ(fake.Log(),
            "createprocess app=null cmd=nosuch.exe inherit=0 flags=0x4000000 startflags=0x105 "
            "x=5000 y=5000 show=0");
  EXPECT_TRUE(fake.openHandles.empty());
}

TEST_F(Launcher, EachActivationRunsTaskkillHiddenFromTheSystemDirectory) {
  TForm1 form;
  form.FormActivate();
  form.FormActivate();
  const std::string start =
      "createprocess app=null cmd=\"C:\\windows\\system32\\taskkill.exe\" /im MGSysCtrl.exe /f "
      "inherit=0 flags=0x4000000 startflags=0x105 x=5000 y=5000 show=0";
  EXPECT_EQ(fake.Log({"createprocess"}), start + ", " + start);
  EXPECT_TRUE(fake.openHandles.empty());
}

TEST_F(Launcher, TheSystemDirectoryIsQuotedAsOneToken) {
  fake.systemDirectory = "D:\\Win Dows\\System32";
  TForm1 form;
  form.FormActivate();
  EXPECT_EQ(fake.Log({"createprocess"}),
            "createprocess app=null cmd=\"D:\\Win Dows\\System32\\taskkill.exe\" /im "
            "MGSysCtrl.exe /f inherit=0 flags=0x4000000 startflags=0x105 x=5000 y=5000 show=0");
}

// A bare "\taskkill.exe" would be looked up at the root of the current drive.
TEST_F(Launcher, NothingStartsWhenTheSystemDirectoryCannotBeRead) {
  fake.systemDirectory = "";
  TForm1 form;
  form.FormActivate();
  EXPECT_EQ(fake.Log(), "");
}

}  // namespace
}  // namespace nubric
