// The command-line options: whole arguments at positions 1 to 4, in any letter case.
#pragma once

#include "remap/key_table.h"
#include "shell/raw_command_line.h"

namespace nubric {

struct Options {
  bool memoryTrim = false;              // -M
  RemapMode mode = RemapMode::Default;  // -A, -B: the last of them
  int resourceMonitors = 0;             // -R: one monitor for each
};

Options ReadOptions(CommandLine& commandLine);

}  // namespace nubric
