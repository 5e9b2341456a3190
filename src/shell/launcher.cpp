#include "shell/launcher.h"

#include <cstddef>
#include <string_view>

namespace nubric {
namespace {

// Where the first window of a started program goes when the program leaves its place to the
// system, as the console window of taskkill does: outside any screen that is not more than 5000
// pixels both wide and high, so that the window is never seen, not even for the moment before
// the show command hides it.
constexpr std::uint32_t kStartPosition = 5000;
constexpr std::uint32_t kInputIdleWaitMs = 10000;

// A command line built in place; a part that does not fit spoils the whole. The buffer is left
// uninitialized but for its terminator: an initializer for all of it made the compiler keep a
// 512-byte image of it in the exe.
class CommandLineBuilder {
 public:
  CommandLineBuilder() { text_[0] = '\0'; }
  CommandLineBuilder& operator<<(std::string_view part) {
    if (part.size() >= sizeof text_ - length_) fits_ = false;
    if (!fits_) return *this;
    for (char ch : part) text_[length_++] = ch;
    text_[length_] = '\0';
    return *this;
  }
  const char* Text() const { return fits_ ? text_ : nullptr; }

 private:
  char text_[512];
  std::size_t length_ = 0;
  bool fits_ = true;
};

}  // namespace

std::uint32_t Launcher::LaunchProgram(const char* commandLine, WindowShow show) {
  return processes_.StartProgram(commandLine, {show, kStartPosition, kStartPosition},
                                 kInputIdleWaitMs);
}

// A bare program name is looked up in the program's own folder and the current directory
// before the system directory, so a "taskkill.exe" dropped beside nubric.exe would run at every
// activation. The full path leaves the search out; the quotes keep a system directory with
// blanks in it one token.
std::uint32_t Launcher::LaunchSystemProgram(const char* program, const char* arguments,
                                            WindowShow show) {
  char directory[300];
  const std::size_t length = processes_.SystemDirectory(directory, sizeof directory);
  // A relative "\program" would resolve against the root of the current drive.
  if (length == 0) return 0;
  CommandLineBuilder commandLine;
  commandLine << "\"" << std::string_view(directory, length) << "\\" << program << "\"";
  if (*arguments != '\0') commandLine << " " << arguments;
  if (commandLine.Text() == nullptr) return 0;
  return LaunchProgram(commandLine.Text(), show);
}

}  // namespace nubric
