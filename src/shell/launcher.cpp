#include "shell/launcher.h"

#include <cstddef>
#include <string_view>

namespace nubric {
namespace {

constexpr std::uint32_t kStartPosition = 5000;
constexpr std::uint32_t kInputIdleWaitMs = 10000;
constexpr std::uint32_t kCreateDefaultErrorMode = 0x04000000;

// A command line built in place; a part that does not fit spoils the whole.
class CommandLineBuilder {
 public:
  CommandLineBuilder& operator<<(std::string_view part) {
    if (part.size() >= sizeof text_ - length_) fits_ = false;
    if (!fits_) return *this;
    for (char ch : part) text_[length_++] = ch;
    text_[length_] = '\0';
    return *this;
  }
  const char* Text() const { return fits_ ? text_ : nullptr; }

 private:
  char text_[512] = {};
  std::size_t length_ = 0;
  bool fits_ = true;
};

}  // namespace

// The values at 5 and 6 are SW_SHOWDEFAULT and SW_SHOWMINNOACTIVE, not 5 and 6.
const std::array<std::uint16_t, 7> ShowStyleTable = {0, 1, 2, 3, 4, 10, 7};

std::uint32_t Launcher::LaunchProgram(const char* commandLine, std::int32_t styleIndex) {
  WindowPlacement placement{};
  const WindowPlacement* chosen = nullptr;
  if (styleIndex >= 0 && styleIndex < static_cast<std::int32_t>(ShowStyleTable.size())) {
    // A console window left to the system's placement opens off the screen.
    placement = {ShowStyleTable[static_cast<std::size_t>(styleIndex)], kStartPosition,
                 kStartPosition};
    chosen = &placement;
  }
  StartedProcess started;
  if (!processes_.StartProcess(commandLine, kCreateDefaultErrorMode, chosen, started)) return 0;
  processes_.WaitForInputIdle(started.process, kInputIdleWaitMs);
  processes_.CloseHandle(started.process);
  processes_.CloseHandle(started.thread);
  return started.processId;
}

// A bare program name is looked up in the program's own folder and the current directory
// before the system directory, so a "taskkill.exe" dropped beside nubric.exe would run at every
// activation. The full path leaves the search out; the quotes keep a system directory with
// blanks in it one token.
std::uint32_t Launcher::LaunchSystemProgram(const char* program, const char* arguments,
                                            std::int32_t styleIndex) {
  char directory[300];
  const std::size_t length = processes_.SystemDirectory(directory, sizeof directory);
  // A relative "\program" would resolve against the root of the current drive.
  if (length == 0) return 0;
  CommandLineBuilder commandLine;
  commandLine << "\"" << std::string_view(directory, length) << "\\" << program << "\"";
  if (*arguments != '\0') commandLine << " " << arguments;
  if (commandLine.Text() == nullptr) return 0;
  return LaunchProgram(commandLine.Text(), styleIndex);
}

}  // namespace nubric
