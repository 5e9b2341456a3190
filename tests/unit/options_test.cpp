/*
 * Checks how a raw command line becomes an Options value, and what the main window does with it
 * when it is first shown. The parsing tests go through Read, which flattens mode, timer and
 * monitor count into one string so that a case compares all three at once. The fixture's tests set
 * up the fakes first and then call OnFirstShow, which acts on the command line, and compare the
 * recorded calls.
 */
#include "shell/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake/fake_command_line.h"
#include "platform_fakes.h"
#include "shell/main_window.h"

namespace nubric {
namespace {

// The options of a command line, as "mode=N timer=on|off monitors=N".
std::string Read(const std::string& commandLine) {
  FakeCommandLine fake;
  fake.text = commandLine;
  const Options options = ReadOptions(fake);
  return "mode=" + std::to_string(static_cast<int>(options.mode)) +
         " timer=" + (options.memoryTrim ? "on" : "off") +
         " monitors=" + std::to_string(options.resourceMonitors);
}

// The program and its arguments on one command line, each argument with a blank in quotes.
std::string CommandLineOf(const std::vector<std::string>& arguments) {
  std::string line = "nubric.exe";
  for (const auto& argument : arguments) {
    // Without the quotes "-A " would lose its blank in the splitting and count as -A. A quote
    // inside an argument is not escaped, so the cases must not hold one.
    line += argument.find(' ') == std::string::npos ? " " + argument : " \"" + argument + "\"";
  }
  return line;
}

TEST(Options, TheTable) {
  // Only the first four arguments count: -B in fourth place sets the mode, -A in fifth does not.
  // An argument must match as a whole, in either letter case. The last mode wins, each -R adds a
  // monitor, and a second -M changes nothing.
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
      {{" -A"}, "mode=0 timer=off monitors=0"},
      {{"+A"}, "mode=0 timer=off monitors=0"},
      {{"A"}, "mode=0 timer=off monitors=0"},
      {{"-"}, "mode=0 timer=off monitors=0"},
      {{"--M"}, "mode=0 timer=off monitors=0"},
      {{"-ＡB"}, "mode=0 timer=off monitors=0"},
  };
  for (const auto& c : cases) {
    const std::string commandLine = CommandLineOf(c.arguments);
    SCOPED_TRACE(commandLine);
    EXPECT_EQ(Read(commandLine), c.state);
  }
}

TEST(Options, TheProgramItselfAtPosition0IsNoOption) {
  EXPECT_EQ(Read("-M y"), "mode=0 timer=off monitors=0");
}

// The arguments are split from the raw command line: quotes join and are dropped.
TEST(Options, AQuotedOptionCountsSinceTheSplittingDropsTheQuotes) {
  EXPECT_EQ(Read("\"C:\\Program Files\\nubric.exe\" \"-a\" -\"R\""), "mode=1 timer=off monitors=1");
  // The quotes make "-a -m" a single argument, which matches no option.
  EXPECT_EQ(Read("nubric.exe \"-a -m\""), "mode=0 timer=off monitors=0");
  EXPECT_EQ(Read("nubric.exe\t-b\r\n-m"), "mode=2 timer=on monitors=0");
}

// fake stands before window because members are initialised in order of declaration, and the
// window is built from the bundle.
class OptionsAtFirstShow : public ::testing::Test {
 protected:
  PlatformFakes fake;
  MainWindow window{fake.Bundle()};
};

TEST_F(OptionsAtFirstShow, EachRStartsTheResourceMonitorFromTheSystemDirectoryShownNormally) {
  fake.processes.systemDirectory = "C:\\Windows\\System32";
  fake.commandLine.text = "nubric.exe -R -R";
  window.OnFirstShow();
  const std::string start =
      "startprogram \"C:\\Windows\\System32\\resmon.exe\" normal at 5000,5000 wait 10000";
  EXPECT_EQ(fake.log.Log({"startprogram"}), start + ", " + start);
}

TEST_F(OptionsAtFirstShow, AMonitorThatCannotStartDoesNotStopTheOthers) {
  fake.processes.startSucceeds = false;
  fake.commandLine.text = "nubric.exe -R -R -B";
  window.OnFirstShow();
  // Both starts were tried, although the first had already failed.
  EXPECT_EQ(fake.log.Count("startprogram"), 2u);
  fake.clock.tick = 10000;
  window.OnHotKey(fake.hotKeys.IdOf(Button::Key255), fake.clock.tick);
  EXPECT_EQ(fake.keyboard.Keys(), "down 17, up 17") << "mode B: a tap of Ctrl";
}

TEST_F(OptionsAtFirstShow, TheTimerIsOnBeforeAnyMonitorStarts) {
  fake.commandLine.text = "nubric.exe -R -M";
  window.OnFirstShow();
  // The log is filtered to the two calls in question and keeps their order. -R comes first on the
  // command line, so the order is not that of the arguments.
  EXPECT_EQ(fake.log.Log({"trimtimer", "startprogram"}),
            "trimtimer start 30000, startprogram \"C:\\windows\\system32\\resmon.exe\" normal at 5000,5000 "
            "wait 10000");
}

}  // namespace
}  // namespace nubric
