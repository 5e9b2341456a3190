// The program entry: the single-instance guard, the three windows, the message loop.
#pragma once

#include "platform/platform.h"

namespace nubric {

// The taskbar entry's text and the caption of every box the program shows.
inline constexpr const char* kApplicationTitle = "NUBRIC(QV508用)";

// Runs the program on the platform and returns its exit code (always 0).
int RunProgram(const Platform& platform);

}  // namespace nubric
