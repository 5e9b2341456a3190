#include "shell/launcher.h"

#include <string>

#include "shell/main_window.h"
#include "platform/seam.h"

namespace nubric {
namespace {
constexpr std::uint32_t kStartPosition = 5000;
constexpr std::uint32_t kInputIdleWaitMs = 10000;
constexpr std::int32_t kHiddenStyle = 0;
}  // namespace

// The values at 5 and 6 are SW_SHOWDEFAULT and SW_SHOWMINNOACTIVE, not 5 and 6.
const std::array<std::uint16_t, 7> ShowStyleTable = {0, 1, 2, 3, 4, 10, 7};

std::uint32_t LaunchProgram(const char* commandLine, std::int32_t styleIndex) {
  StartupRecord startup = Os().GetStartupInfoA();
  // Any other index starts the program with this program's own start-up settings.
  if (styleIndex >= 0 && styleIndex < static_cast<std::int32_t>(ShowStyleTable.size())) {
    startup.dwFlags |= kStartfUseShowWindow | kStartfUsePosition;
    // A console window left to the system's placement opens off the screen.
    startup.dwX = kStartPosition;
    startup.dwY = kStartPosition;
    startup.wShowWindow = ShowStyleTable[static_cast<std::size_t>(styleIndex)];
  }
  ProcessInformation info;
  if (!Os().CreateProcessA(nullptr, commandLine, false, kCreateDefaultErrorMode, startup, &info)) {
    return 0;
  }
  Os().WaitForInputIdle(info.hProcess, kInputIdleWaitMs);
  Os().CloseHandle(info.hProcess);
  Os().CloseHandle(info.hThread);
  return info.dwProcessId;
}

// CreateProcessA looks a bare program name up in the program's own folder and the current
// directory before the system directory, so a "taskkill.exe" dropped beside nubric.exe would
// run at every activation. The full path leaves the search out; the quotes keep a system
// directory with blanks in it one token.
std::uint32_t LaunchSystemProgram(const char* program, const char* arguments,
                                  std::int32_t styleIndex) {
  const std::string directory = Os().GetSystemDirectoryA();
  // A relative "\program" would resolve against the root of the current drive.
  if (directory.empty()) return 0;
  std::string commandLine = "\"" + directory + "\\" + program + "\"";
  if (*arguments != '\0') commandLine += std::string(" ") + arguments;
  return LaunchProgram(commandLine.c_str(), styleIndex);
}

// Runs at every activation whether or not the vendor's button utility is running; the
// termination command's own result is of no interest.
void TForm1::FormActivate() {
  LaunchSystemProgram("taskkill.exe", "/im MGSysCtrl.exe /f", kHiddenStyle);
}

}  // namespace nubric
