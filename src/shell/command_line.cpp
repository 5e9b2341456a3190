#include "shell/command_line.h"

namespace nubric {
namespace {

bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

// No backslash rules: unlike the C run time's splitting, a backslash before a quote is an
// ordinary byte and the quote still opens or closes a stretch.
Text ArgumentAt(std::string_view commandLine, int position) {
  Text argument;
  std::size_t i = 0;
  for (int current = 0;; ++current) {
    while (i < commandLine.size() && IsSeparator(commandLine[i])) ++i;
    if (i == commandLine.size()) return argument;
    bool quoted = false;
    for (; i < commandLine.size() && (quoted || !IsSeparator(commandLine[i])); ++i) {
      if (commandLine[i] == '"') {
        quoted = !quoted;
        continue;
      }
      if (current == position) argument.Append(commandLine[i]);
    }
    if (current == position) return argument;
  }
}

}  // namespace nubric
