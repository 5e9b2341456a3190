/*
 * Stands in for program starts: logs each request, then answers with a counted process id or 0,
 * without launching anything.
 */
#include "fake/fake_processes.h"

#include <cstdio>

namespace nubric {

std::uint32_t FakeProcesses::StartProgram(const char* commandLine, const WindowPlacement& placement,
                                          std::uint32_t inputIdleWaitMs) {
  char line[512];
  std::snprintf(line, sizeof line, "startprogram %s %s at %u,%u wait %u", commandLine,
                placement.show == WindowShow::Hidden ? "hidden" : "normal",
                static_cast<unsigned>(placement.x), static_cast<unsigned>(placement.y),
                static_cast<unsigned>(inputIdleWaitMs));
  log_.Record(line);
  // Checked after logging, so a refused start shows in the log but uses up no id.
  if (!startSucceeds || *commandLine == '\0') return 0;
  return nextProcessId_++;
}

std::size_t FakeProcesses::SystemDirectory(char* buffer, std::size_t capacity) {
  // An exact fit passes; no terminator is written.
  if (systemDirectory.size() > capacity) return 0;
  systemDirectory.copy(buffer, capacity);
  return systemDirectory.size();
}

}  // namespace nubric
