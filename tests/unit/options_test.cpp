#include "shell/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/main_unit.h"
#include "shell/command_line.h"
#include "fake/fake_seam.h"

namespace nubric {
namespace {

class Options : public ::testing::Test {
 protected:
  Options() { ResetMainUnit(); }

  // The state both scans leave, as "mode=N timer=on|off monitors=N".
  std::string Scan(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "nubric.exe");
    fake.args = std::move(arguments);
    ScanOptions1();
    ScanOptions2();
    std::size_t monitors = 0;
    for (const auto& line : fake.calls) monitors += line.starts_with("createprocess");
    return "mode=" + std::to_string(RemapMode) + " timer=" + (fake.timer1Enabled ? "on" : "off") +
           " monitors=" + std::to_string(monitors);
  }

  FakeSeam fake;
  ScopedOs os{fake};
};

TEST_F(Options, TheTable) {
  const struct {
    std::vector<std::string> arguments;
    const char* state;
  } cases[] = {
      {{}, "mode=0 timer=off monitors=0"},
      {{"-a"}, "mode=1 timer=off monitors=0"},
      {{"-b"}, "mode=2 timer=off monitors=0"},
      {{"-A", "-B"}, "mode=2 timer=off monitors=0"},
      {{"-b", "-a"}, "mode=1 timer=off monitors=0"},
      {{"-A", "/x"}, "mode=1 timer=off monitors=0"},
      {{"-R", "-r"}, "mode=0 timer=off monitors=2"},
      {{"-M", "-m"}, "mode=0 timer=on monitors=0"},
      {{"-R", "-A"}, "mode=1 timer=off monitors=1"},
      {{"-A", "-R"}, "mode=1 timer=off monitors=1"},
      {{"-m", "-b", "-r"}, "mode=2 timer=on monitors=1"},
      {{"x", "y", "z", "-B"}, "mode=2 timer=off monitors=0"},
      {{"x", "y", "z", "w", "-A"}, "mode=0 timer=off monitors=0"},
      {{"x", "y", "z", "w", "-M", "-R"}, "mode=0 timer=off monitors=0"},
      {{"-AX"}, "mode=0 timer=off monitors=0"},
      {{"X-A"}, "mode=0 timer=off monitors=0"},
      {{"-A "}, "mode=0 timer=off monitors=0"},
      {{"+A"}, "mode=0 timer=off monitors=0"},
      {{"A"}, "mode=0 timer=off monitors=0"},
      {{"-"}, "mode=0 timer=off monitors=0"},
      {{"--M"}, "mode=0 timer=off monitors=0"},
  };
  for (const auto& c : cases) {
    std::string trace;
    for (const auto& a : c.arguments) trace += "[" + a + "]";
    SCOPED_TRACE(trace);
    ResetMainUnit();
    fake = FakeSeam();
    EXPECT_EQ(Scan(c.arguments), c.state);
  }
}

TEST_F(Options, TheProgramItselfAtPosition0IsNoOption) {
  fake.args = {"-M", "y"};
  ScanOptions1();
  EXPECT_FALSE(fake.timer1Enabled);
}

TEST_F(Options, AQuotedOptionCountsSinceTheSplittingDropsTheQuotes) {
  const std::string commandLine = "\"C:\\Program Files\\nubric.exe\" \"-a\" -\"R\"";
  std::vector<std::string> arguments;
  for (int position = 1; position <= 2; ++position) {
    arguments.push_back(ParamStrOf(commandLine, position));
  }
  EXPECT_EQ(Scan(arguments), "mode=1 timer=off monitors=1");
}

TEST_F(Options, EachRStartsTheResourceMonitorFromTheSystemDirectoryShownNormally) {
  fake.systemDirectory = "C:\\Windows\\System32";
  Scan({"-R", "-R"});
  const std::string start =
      "createprocess app=null cmd=\"C:\\Windows\\System32\\resmon.exe\" inherit=0 "
      "flags=0x4000000 startflags=0x5 x=5000 y=5000 show=1";
  EXPECT_EQ(fake.Log(), start + ", waitidle 20480 10000, closehandle 20480, closehandle 20484, " +
                            start + ", waitidle 20488 10000, closehandle 20488, closehandle 20492");
}

TEST_F(Options, AMonitorThatCannotStartDoesNotStopTheScan) {
  fake.createProcessSucceeds = false;
  EXPECT_EQ(Scan({"-R", "-R", "-B"}), "mode=2 timer=off monitors=2");
  EXPECT_TRUE(fake.openHandles.empty());
}

TEST_F(Options, TheTimerIsOnBeforeAnyMonitorStarts) {
  Scan({"-R", "-M"});
  EXPECT_EQ(fake.Log({"timer1", "waitidle"}), "timer1 on, waitidle 20480 10000");
}

}  // namespace
}  // namespace nubric
