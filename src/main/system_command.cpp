#include "main/system_command.h"

#include "seam/seam.h"

namespace nubric {

// CreateProcessA looks a bare program name up in the program's own folder and the current
// directory before the system directory, so a "taskkill.exe" dropped beside nubric.exe would
// run at every activation. The full path leaves the search out; the quotes keep a system
// directory with blanks in it one token.
std::string SystemCommandLine(const char* program, const char* arguments) {
  const std::string directory = Os().GetSystemDirectoryA();
  // A relative "\program" would resolve against the root of the current drive.
  if (directory.empty()) return {};
  std::string commandLine = "\"" + directory + "\\" + program + "\"";
  if (*arguments != '\0') commandLine += std::string(" ") + arguments;
  return commandLine;
}

}  // namespace nubric
