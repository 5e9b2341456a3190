#include "shell/options.h"

#include <cstring>

#include "shell/command_line.h"

namespace nubric {
namespace {

constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 4;
constexpr std::size_t kOptionLength = 2;

// Whole and byte for byte after the user's ANSI upper-casing: "-a" is "-A", "-AX" is nothing.
class UpperArgument {
 public:
  UpperArgument(CommandLine& commandLine, int position) {
    length_ = ArgumentAt(commandLine.CommandLineText(), position, text_, sizeof text_);
    if (length_ == kOptionLength) commandLine.ToUpperAnsi(text_, length_);
  }
  bool Is(const char* option) const {
    return length_ == kOptionLength && std::memcmp(text_, option, kOptionLength) == 0;
  }

 private:
  char text_[kOptionLength];
  std::size_t length_;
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
