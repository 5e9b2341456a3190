/*
 * Checks how a program is started and let go of, against a system that only records. StartAndLetGo
 * starts the process, waits for it to become idle, closes both handles and returns the process id.
 * RecordingSystem logs the calls in order and tracks the open handles, so a test sees wrong order,
 * wrong arguments and leaks.
 */
#include "win32/program_start.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "fake/call_log.h"

namespace nubric::win32 {
namespace {

// The system's functions as the backend calls them, recorded; handles are numbers, 0 for none.
class RecordingSystem : public CallLog {
 public:
  struct Started {
    std::uintptr_t process = 0;
    std::uintptr_t thread = 0;
    std::uint32_t processId = 0;
  };

  bool startSucceeds = true;
  std::set<std::uintptr_t> openHandles;

  Started StartProcess(std::uint32_t creationFlags) {
    char line[48];
    std::snprintf(line, sizeof line, "createprocess 0x%X", static_cast<unsigned>(creationFlags));
    Record(line);
    // All zeros stand for a failed start; with no handles there is nothing to wait for or close.
    if (!startSucceeds) return {};
    // CloseHandle takes each handle out again, so an empty set at the end means that neither
    // leaked.
    openHandles = {0x5000, 0x5004};
    return {0x5000, 0x5004, 4000};
  }
  void WaitForInputIdle(std::uintptr_t process, std::uint32_t milliseconds) {
    Record("waitidle " + std::to_string(process) + " " + std::to_string(milliseconds));
  }
  void CloseHandle(std::uintptr_t handle) {
    Record("closehandle " + std::to_string(handle));
    openHandles.erase(handle);
  }
};

TEST(ProgramStart, AStartedProgramIsWaitedForThenBothHandlesAreClosed) {
  RecordingSystem system;
  EXPECT_EQ(StartAndLetGo(system, 10000), 4000u);
  // Process handle 20480, thread handle 20484.
  EXPECT_EQ(system.Log(),
            "createprocess 0x4000000, waitidle 20480 10000, closehandle 20480, closehandle 20484");
  EXPECT_TRUE(system.openHandles.empty());
}

TEST(ProgramStart, AFailedStartReturns0WithoutWaitingOrClosing) {
  RecordingSystem system;
  system.startSucceeds = false;
  EXPECT_EQ(StartAndLetGo(system, 10000), 0u);
  EXPECT_EQ(system.Log(), "createprocess 0x4000000");
}

}  // namespace
}  // namespace nubric::win32
