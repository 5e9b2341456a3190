#include "shell/program.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/main_window.h"
#include "shell/main_unit.h"
#include "fake/fake_seam.h"

namespace nubric {
namespace {

class Program : public ::testing::Test {
 protected:
  Program() { ResetMainUnit(); }

  bool AnyFormCreated() const {
    for (const auto& form : fake.forms) {
      if (form.created) return true;
    }
    return false;
  }
  FormEvents& Form1Events() { return *fake.Form(FormId::Form1).events; }

  FakeSeam fake;
  ScopedOs os{fake};
};

constexpr const char* kRegisterAll =
    "addatom NUBRIC1 49152, register 49152 0 174, addatom NUBRIC2 49153, register 49153 0 175, "
    "addatom NUBRIC3 49154, register 49154 0 173, addatom NUBRIC4 49155, register 49155 0 255";
constexpr const char* kReleaseAll =
    "unregister 49152, deleteatom 49152, unregister 49153, deleteatom 49153, "
    "unregister 49154, deleteatom 49154, unregister 49155, deleteatom 49155";
constexpr const char* kOutOfSight = "clientwidth Form1 10, clientheight Form1 10, top Form1 -10000";

TEST_F(Program, ASecondInstanceClosesWhatItOpenedAndEndsWithNothingElse) {
  fake.existingMutexes = {"NUBRIC_EXE"};
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(fake.Log(), "openmutex 0x1F0001 0 NUBRIC_EXE, closehandle 20480");
  EXPECT_TRUE(fake.openHandles.empty());
  EXPECT_FALSE(AnyFormCreated());
}

TEST_F(Program, ACreateThatFindsTheMutexThereLostARaceAndEnds) {
  fake.createMutexReportsExisting = true;
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(fake.Log(), "openmutex 0x1F0001 0 NUBRIC_EXE, createmutex NUBRIC_EXE");
  EXPECT_FALSE(AnyFormCreated());
  EXPECT_TRUE(fake.registrations.empty());
}

TEST_F(Program, ANormalRunFromStartToClose) {
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(fake.Log(),
            std::string("openmutex 0x1F0001 0 NUBRIC_EXE, createmutex NUBRIC_EXE, appinit, "
                        "title NUBRIC(QV508用), createform Form1, createform frm_msg, "
                        "createform frm_msg2, run, ") +
                kRegisterAll + ", " + kOutOfSight +
                ", createprocess app=null cmd=\"C:\\windows\\system32\\taskkill.exe\" /im "
                "MGSysCtrl.exe /f inherit=0 flags=0x4000000 startflags=0x5 x=5000 y=5000 show=0, "
                "waitidle 20484 10000, closehandle 20484, closehandle 20488, " +
                kReleaseAll + ", loopend");
  EXPECT_EQ(fake.applicationTitle, "NUBRIC(QV508用)");
  EXPECT_EQ(fake.Form(FormId::frm_msg).events, nullptr);
  EXPECT_EQ(fake.Form(FormId::frm_msg2).events, nullptr);
  // Only the mutex, which lives as long as the process.
  EXPECT_EQ(fake.openHandles, std::set<HandleRef>{20480});
  EXPECT_TRUE(fake.atoms.empty());
  EXPECT_EQ(Form1, nullptr);
}

TEST_F(Program, WhileRunningForm1TakesHotKeysTimerTicksAndIgnoresKeys) {
  fake.args = {"nubric.exe", "-b"};
  fake.globalAllocSucceeds = false;
  fake.whileRunning = [&] {
    EXPECT_EQ(Form1, &Form1Events());
    fake.ClearLog();
    fake.tick = 60000;  // clear of the repeat filter and the toggle gesture
    TMessage hotKey{WM_HOTKEY_MSG, HotKeyId4, 0, 0};
    EXPECT_TRUE(Form1Events().Dispatch(hotKey));
    EXPECT_EQ(fake.Keys(), "down 17, up 17");  // mode -B: a press of Ctrl

    TMessage other{0x0010 /*WM_CLOSE*/, 0, 0, 0};
    EXPECT_FALSE(Form1Events().Dispatch(other));

    std::uint16_t key = 0x41;
    Form1Events().OnKeyDown(key, ssShift);
    EXPECT_EQ(key, 0x41);

    Form1Events().OnTimer1();
    EXPECT_EQ(TrimFireCount, 1);
    fake.ClearLog();
  };
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(fake.Log(), std::string(kReleaseAll) + ", loopend");
}

TEST_F(Program, FormShowResetsThenScansThenRegistersThenMovesOutOfSight) {
  RemapMode = 2;
  LastToggleTick = 77;
  fake.args = {"nubric.exe", "-R", "-M", "-A"};
  TForm1 form;
  form.FormShow();
  EXPECT_EQ(fake.Log(),
            std::string("timer1 on, createprocess app=null "
                        "cmd=\"C:\\windows\\system32\\resmon.exe\" inherit=0 flags=0x4000000 "
                        "startflags=0x5 x=5000 y=5000 show=1, waitidle 20480 10000, "
                        "closehandle 20480, closehandle 20484, ") +
                kRegisterAll + ", " + kOutOfSight);
  EXPECT_EQ(RemapMode, 1);
  EXPECT_EQ(LastToggleTick, 0u);
}

TEST_F(Program, FormShowWithoutOptionsPutsTheModeBackToDefault) {
  RemapMode = 2;
  TForm1 form;
  form.FormShow();
  EXPECT_EQ(fake.Log(), std::string(kRegisterAll) + ", " + kOutOfSight);
  EXPECT_EQ(RemapMode, 0);
  EXPECT_FALSE(fake.timer1Enabled);
}

}  // namespace
}  // namespace nubric
