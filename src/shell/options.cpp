#include "shell/options.h"

#include <string>

#include "shell/launcher.h"
#include "shell/main_unit.h"
#include "platform/seam.h"

namespace nubric {
namespace {

constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 4;
constexpr std::int32_t kNormalStyle = 1;

// Whole and byte for byte after the user's ANSI upper-casing: "-a" is "-A", "-AX" is nothing.
std::string UpperArgument(int position) {
  std::string argument = Os().ParamStr(position);
  Os().CharUpperBuffA(argument);
  return argument;
}

}  // namespace

void ScanOptions1() {
  for (int position = kFirstPosition; position <= kLastPosition; ++position) {
    if (UpperArgument(position) == "-M") Os().SetTimer1Enabled(true);
  }
}

// The last of -A and -B wins; each -R starts one more monitor, waiting for each in turn.
void ScanOptions2() {
  for (int position = kFirstPosition; position <= kLastPosition; ++position) {
    const std::string argument = UpperArgument(position);
    if (argument == "-A") RemapMode = 1;
    if (argument == "-B") RemapMode = 2;
    if (argument == "-R") LaunchSystemProgram("resmon.exe", "", kNormalStyle);
  }
}

}  // namespace nubric
