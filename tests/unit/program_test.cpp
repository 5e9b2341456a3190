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
  bool AnyFormCreated() const {
    return fake.mainFormCreated || fake.toggleBanner.created || fake.memoryBanner.created;
  }

  FakePlatform fake;
};

constexpr const char* kRegisterAll =
    "addatom NUBRIC1 49152, register 49152 0 174, addatom NUBRIC2 49153, register 49153 0 175, "
    "addatom NUBRIC3 49154, register 49154 0 173, addatom NUBRIC4 49155, register 49155 0 255";
constexpr const char* kReleaseAll =
    "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153, "
    "unregister 49154, deleteatom 49154, unregister 49155, deleteatom 49155";
constexpr const char* kOutOfSight =
    "clientwidth main-form 10, clientheight main-form 10, top main-form -10000";

TEST_F(ProgramTest, ASecondInstanceClosesWhatItOpenedAndEndsWithNothingElse) {
  fake.existingMutexes = {"NUBRIC_EXE"};
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(fake.Log(), "openmutex 0x1F0001 NUBRIC_EXE, closehandle 20480");
  EXPECT_TRUE(fake.openHandles.empty());
  EXPECT_FALSE(AnyFormCreated());
}

TEST_F(ProgramTest, ACreateThatFindsTheMutexThereLostARaceAndEnds) {
  fake.createMutexFindsExisting = true;
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(fake.Log(), "openmutex 0x1F0001 NUBRIC_EXE, createmutex NUBRIC_EXE");
  EXPECT_FALSE(AnyFormCreated());
  EXPECT_TRUE(fake.registrations.empty());
}

TEST_F(ProgramTest, ANormalRunFromStartToClose) {
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(fake.Log(),
            std::string("openmutex 0x1F0001 NUBRIC_EXE, createmutex NUBRIC_EXE, appinit, "
                        "title NUBRIC(QV508用), createform main-form, createform toggle-banner, "
                        "createform memory-banner, run, ") +
                kRegisterAll + ", " + kOutOfSight +
                ", createprocess cmd=\"C:\\windows\\system32\\taskkill.exe\" /im "
                "MGSysCtrl.exe /f flags=0x4000000 placement=show 0 at 5000,5000, "
                "waitidle 20484 10000, closehandle 20484, closehandle 20488, " +
                kReleaseAll + ", loopend");
  EXPECT_EQ(fake.applicationTitle, "NUBRIC(QV508用)");
  // Only the mutex, which lives as long as the process.
  EXPECT_EQ(fake.openHandles, std::set<HandleRef>{20480});
  EXPECT_TRUE(fake.atoms.empty());
}

TEST_F(ProgramTest, WhileRunningTheMainFormTakesHotKeysAndTimerFires) {
  fake.commandLine = "nubric.exe -b";
  fake.allocationSucceeds = false;
  fake.whileRunning = [&] {
    fake.ClearLog();
    fake.tick = 60000;                        // clear of the repeat filter and the toggle gesture
    constexpr std::uint32_t kKey255 = 49155;  // the atom of "NUBRIC4", the fourth taken
    fake.mainFormEvents->WMHotKey(kKey255, fake.tick);
    EXPECT_EQ(fake.Keys(), "down 17, up 17");  // mode -B: a press of Ctrl

    fake.mainFormEvents->Timer1Timer();
    EXPECT_EQ(fake.Count("allocate"), 1u);
    fake.ClearLog();
  };
  EXPECT_EQ(RunProgram(fake.Bundle()), 0);
  EXPECT_EQ(fake.Log(), std::string(kReleaseAll) + ", loopend");
}

TEST_F(ProgramTest, FormShowResetsThenReadsOptionsThenRegistersThenMovesOutOfSight) {
  fake.commandLine = "nubric.exe -R -M -A";
  MainWindow window(fake.Bundle());
  window.HotKeyDispatcher().State() = {RemapMode::OptionB, 0, 77, 0};
  window.FormShow();
  EXPECT_EQ(fake.Log(),
            std::string("trimtimer on, createprocess cmd=\"C:\\windows\\system32\\resmon.exe\" "
                        "flags=0x4000000 placement=show 1 at 5000,5000, waitidle 20480 10000, "
                        "closehandle 20480, closehandle 20484, ") +
                kRegisterAll + ", " + kOutOfSight);
  EXPECT_EQ(window.HotKeyDispatcher().State().mode, RemapMode::OptionA);
  EXPECT_EQ(window.HotKeyDispatcher().State().lastToggleTick, 0u);
}

TEST_F(ProgramTest, FormShowWithoutOptionsPutsTheModeBackToDefault) {
  MainWindow window(fake.Bundle());
  window.HotKeyDispatcher().State().mode = RemapMode::OptionB;
  window.FormShow();
  EXPECT_EQ(fake.Log(), std::string(kRegisterAll) + ", " + kOutOfSight);
  EXPECT_EQ(window.HotKeyDispatcher().State().mode, RemapMode::Default);
  EXPECT_FALSE(fake.trimTimerEnabled);
}

}  // namespace
}  // namespace nubric
