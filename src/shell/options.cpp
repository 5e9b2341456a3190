#include "shell/options.h"

#include <string_view>

#include "shell/command_line.h"

namespace nubric {
namespace {

constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 4;
constexpr std::size_t kOptionLength = 2;

// Whole and byte for byte after the user's ANSI upper-casing: "-a" is "-A", "-AX" is nothing. An
// argument that did not fit in memory is none of them.
class UpperArgument {
 public:
  UpperArgument(CommandLine& commandLine, int position)
      : text_(ArgumentAt(commandLine.CommandLineText(), position)) {
    if (text_.Size() == kOptionLength) commandLine.ToUpperAnsi(text_.Data(), text_.Size());
  }
  bool Is(std::string_view option) const { return !text_.Failed() && text_.View() == option; }

 private:
  Text text_;
};

}  // namespace

Options ReadOptions(CommandLine& commandLine) {
  Options options;
  for (int position = kFirstPosition; position <= kLastPosition; ++position) {
    const UpperArgument argument(commandLine, position);
    if (argument.Is("-M")) options.memoryTrim = true;
    if (argument.Is("-A")) options.mode = RemapMode::OptionA;
    if (argument.Is("-B")) options.mode = RemapMode::OptionB;
    if (argument.Is("-R")) ++options.resourceMonitors;
  }
  return options;
}

}  // namespace nubric
