// The program entry: the single-instance guard, the three windows, the message loop.
#pragma once

#include "platform/platform.h"

namespace nubric {

// Runs the program on the platform and returns its exit code (always 0).
int RunProgram(const Platform& platform);

}  // namespace nubric
