// The program entry: the single-instance guard, the three windows, the message loop.
#pragma once

namespace nubric {

// Runs the program on the seam in force and returns its exit code (always 0).
int RunProgram();

}  // namespace nubric
