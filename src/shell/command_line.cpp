#include "shell/command_line.h"

namespace nubric {
namespace {

bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

// No backslash rules: unlike the C run time's splitting, a backslash before a quote is an
// ordinary byte and the quote still opens or closes a stretch.
std::size_t ArgumentAt(std::string_view commandLine, int position, char* buffer,
                       std::size_t capacity) {
  std::size_t i = 0;
  for (int current = 0;; ++current) {
    while (i < commandLine.size() && IsSeparator(commandLine[i])) ++i;
    if (i == commandLine.size()) return 0;
    std::size_t length = 0;
    bool quoted = false;
    for (; i < commandLine.size() && (quoted || !IsSeparator(commandLine[i])); ++i) {
      if (commandLine[i] == '"') {
        quoted = !quoted;
        continue;
      }
      if (current == position && length < capacity) buffer[length] = commandLine[i];
      ++length;
    }
    if (current == position) return length;
  }
}

}  // namespace nubric
