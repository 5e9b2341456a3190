#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace nubric {
namespace {

std::string Argument(std::string_view commandLine, int position) {
  const Text argument = ArgumentAt(commandLine, position);
  EXPECT_FALSE(argument.Failed());
  return std::string(argument.View());
}

// Positions 0, 1, ... up to the first that reads "", joined as [a][b].
std::string Split(std::string_view commandLine) {
  std::string out;
  for (int position = 0; position < 16; ++position) {
    const std::string argument = Argument(commandLine, position);
    if (argument.empty()) break;
    out += "[" + argument + "]";
  }
  return out;
}

TEST(ArgumentAt, Splitting) {
  const struct {
    std::string_view commandLine;
    const char* arguments;
  } cases[] = {
      {"nubric.exe -A -M", "[nubric.exe][-A][-M]"},
      {"  nubric.exe   -A  ", "[nubric.exe][-A]"},
      // Every byte up to 0x20 separates, tabs and other control characters included.
      {"nubric.exe\t-A\r\n-B\x01-R\x1F-M", "[nubric.exe][-A][-B][-R][-M]"},
      {"\"C:\\Program Files\\nubric.exe\" -a", "[C:\\Program Files\\nubric.exe][-a]"},
      {"nubric.exe \"-A\"", "[nubric.exe][-A]"},
      {"nubric.exe -\"R\"", "[nubric.exe][-R]"},
      {"nubric.exe a\"b c\"d e", "[nubric.exe][ab cd][e]"},
      {"nubric.exe \"-A -B", "[nubric.exe][-A -B]"},  // an open quote runs to the end
      // No backslash rules: the backslash stays and the quote still closes the stretch.
      {"nubric.exe \"a\\\" b", "[nubric.exe][a\\][b]"},
      {"nubric.exe \\\"-A\\\"", "[nubric.exe][\\-A\\]"},
      // Bytes above 0x7F are ordinary, Shift-JIS trail bytes included.
      {"nubric.exe \x83\x5C-A", "[nubric.exe][\x83\x5C-A]"},
      {"", ""},
      {" \t ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.commandLine));
    EXPECT_EQ(Split(c.commandLine), c.arguments);
  }
}

TEST(ArgumentAt, AnEmptyQuotedArgumentTakesAPosition) {
  EXPECT_EQ(Argument("nubric.exe \"\" -A", 1), "");
  EXPECT_EQ(Argument("nubric.exe \"\" -A", 2), "-A");
}

TEST(ArgumentAt, PositionsOutsideTheListReadEmpty) {
  for (const int position : {-1, 3, 100}) {
    SCOPED_TRACE(position);
    EXPECT_EQ(Argument("nubric.exe -A -B", position), "");
  }
}

TEST(ArgumentAt, ALongArgumentComesWhole) {
  const std::string longer(1000, 'x');
  EXPECT_EQ(Argument("nubric.exe \"a b\"cdef", 1), "a bcdef");
  EXPECT_EQ(Argument("nubric.exe " + longer + " -A", 1), longer);
}

}  // namespace
}  // namespace nubric
