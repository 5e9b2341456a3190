/*
 * Checks the order of system calls by which PostToForegroundFocus delivers the two bytes of a
 * character to the window that has the focus in another thread. A recording double stands in for
 * the system: its fields set what the calls answer, and its log is compared as one string. The
 * expected path is attach, wait for the process, post both bytes, detach; a refused attachment
 * ends it at once.
 */
#include "win32/foreground_character.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "fake/call_log.h"

namespace nubric::win32 {
namespace {

// The system's functions as the Win32 keyboard calls them, recorded; windows and handles are
// numbers, 0 for none. The foreground window belongs to thread 200 of process 300; this thread
// is 100.
class RecordingSystem : public CallLog {
 public:
  std::uintptr_t foregroundWindow = 0x1000;
  std::uintptr_t focusWindow = 0x2000;
  bool attachSucceeds = true;
  bool openProcessSucceeds = true;
  // Handles opened and not yet closed; empty at the end of a test means none was left open.
  std::set<std::uintptr_t> openHandles;

  std::uintptr_t ForegroundWindow() { return foregroundWindow; }
  std::uint32_t ThreadOfWindow(std::uintptr_t window, std::uint32_t& processId) {
    // Window 0 also gives thread 0, which AttachInput refuses; that is how a missing foreground
    // window leads to a dropped character.
    processId = window == 0 ? 0 : 300;
    return window == 0 ? 0 : 200;
  }
  std::uint32_t CurrentThread() { return 100; }
  // The system refuses to attach to no thread or to the calling thread itself.
  bool AttachInput(std::uint32_t thread, std::uint32_t toThread, bool attach) {
    // Recorded before the answer is worked out, so a refused attempt shows in the log too.
    Record("attach " + std::to_string(thread) + " " + std::to_string(toThread) + " " +
           (attach ? "1" : "0"));
    return toThread != 0 && thread != toThread && attachSucceeds;
  }
  std::uintptr_t OpenProcess(std::uint32_t access, std::uint32_t processId) {
    char line[64];
    std::snprintf(line, sizeof line, "openprocess 0x%X %u", static_cast<unsigned>(access),
                  static_cast<unsigned>(processId));
    Record(line);
    if (!openProcessSucceeds || processId == 0) return 0;
    openHandles.insert(0x5000);
    // The wait and the close log this handle in decimal, as 20480.
    return 0x5000;
  }
  void WaitForInputIdle(std::uintptr_t process, std::uint32_t milliseconds) {
    Record("waitidle " + std::to_string(process) + " " + std::to_string(milliseconds));
  }
  void CloseHandle(std::uintptr_t handle) {
    Record("closehandle " + std::to_string(handle));
    openHandles.erase(handle);
  }
  std::uintptr_t FocusWindow() { return focusWindow; }
  void PostCharacter(std::uintptr_t window, std::uint8_t byte, std::int32_t keyData) {
    char line[64];
    std::snprintf(line, sizeof line, "post 0x%llX %u 0x%X", static_cast<unsigned long long>(window),
                  static_cast<unsigned>(byte), static_cast<unsigned>(keyData));
    Record(line);
  }
};

TEST(ForegroundCharacter, IsPostedWhileAttachedToTheForegroundThread) {
  RecordingSystem system;
  PostToForegroundFocus(system, 0x82, 0xA0);
  // The handle is closed before the first post, and the detachment comes after both bytes, 0x82
  // logged as 130 and 0xA0 as 160.
  EXPECT_EQ(system.Log(),
            "attach 100 200 1, openprocess 0x1F0FFF 300, waitidle 20480 10000, "
            "closehandle 20480, post 0x2000 130 0x10001, post 0x2000 160 0x10001, "
            "attach 100 200 0");
  EXPECT_TRUE(system.openHandles.empty());
}

// Nothing is waited for, posted or detached.
TEST(ForegroundCharacter, IsDroppedWhenTheAttachmentIsRefused) {
  RecordingSystem refused;
  refused.attachSucceeds = false;
  PostToForegroundFocus(refused, 0x82, 0xA0);
  EXPECT_EQ(refused.Log(), "attach 100 200 1");

  RecordingSystem noForeground;
  noForeground.foregroundWindow = 0;
  PostToForegroundFocus(noForeground, 0x82, 0xA0);
  EXPECT_EQ(noForeground.Log(), "attach 100 0 1");
}

TEST(ForegroundCharacter, IsPostedEvenWithoutProcessOrFocus) {
  RecordingSystem system;
  system.openProcessSucceeds = false;
  system.focusWindow = 0;
  PostToForegroundFocus(system, 0x82, 0xA0);
  // Without a process handle the wait and the close drop out, but the bytes still go to window 0
  // and the attachment is still undone.
  EXPECT_EQ(system.Log(),
            "attach 100 200 1, openprocess 0x1F0FFF 300, post 0x0 130 0x10001, "
            "post 0x0 160 0x10001, attach 100 200 0");
  EXPECT_TRUE(system.openHandles.empty());
}

}  // namespace
}  // namespace nubric::win32
