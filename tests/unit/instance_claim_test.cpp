/*
 * Tests how ClaimNamedMutex tells whether this start is the first: it tries to open the named
 * mutex, and creates one when the open fails. RecordingSystem plays the system, holding the
 * existing names and the open handles and logging each call, so a test can check the answer, the
 * order of the calls and the handles left open. A test sets up the names before it makes the
 * claim.
 */
#include "win32/instance_claim.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "fake/call_log.h"

namespace nubric::win32 {
namespace {

// The system's named mutexes, recorded; handles are numbers, 0 for none.
class RecordingSystem : public CallLog {
 public:
  std::set<std::string> mutexes;     // the names of the mutexes that exist
  bool createFindsExisting = false;  // another start creates it first, between open and create
  std::set<std::uintptr_t> openHandles;

  std::uintptr_t OpenExistingMutex(std::uint32_t access, const char* name) {
    char line[64];
    std::snprintf(line, sizeof line, "openmutex 0x%X %s", static_cast<unsigned>(access), name);
    Record(line);
    return mutexes.count(name) ? NewHandle() : 0;
  }
  void CloseHandle(std::uintptr_t handle) {
    Record("closehandle " + std::to_string(handle));
    openHandles.erase(handle);
  }
  bool CreateNamedMutex(const char* name) {
    Record(std::string("createmutex ") + name);
    const bool existed = createFindsExisting || mutexes.count(name) > 0;
    mutexes.insert(name);
    // The handle is not returned but stays in openHandles. A failed open uses up no number, so in
    // the first test this handle is 0x5000, which is 20480.
    NewHandle();
    return !existed;
  }

 private:
  std::uintptr_t NewHandle() {
    openHandles.insert(nextHandle_);
    // exchange returns the old value and stores the next one: the handles run 20480, 20484 and so
    // on, starting well above the 0 of a failed open.
    return std::exchange(nextHandle_, nextHandle_ + 4);
  }
  std::uintptr_t nextHandle_ = 0x5000;
};

TEST(InstanceClaim, TheFirstInstanceCreatesTheMutexAndKeepsIt) {
  RecordingSystem system;
  EXPECT_TRUE(ClaimNamedMutex(system, "NUBRIC_EXE"));
  EXPECT_EQ(system.Log(), "openmutex 0x1F0001 NUBRIC_EXE, createmutex NUBRIC_EXE");
  // Only the mutex, which lives as long as the process.
  EXPECT_EQ(system.openHandles, std::set<std::uintptr_t>{20480});
}

TEST(InstanceClaim, ASecondInstanceClosesWhatItOpenedAndCreatesNothing) {
  RecordingSystem system;
  system.mutexes = {"NUBRIC_EXE"};
  EXPECT_FALSE(ClaimNamedMutex(system, "NUBRIC_EXE"));
  EXPECT_EQ(system.Log(), "openmutex 0x1F0001 NUBRIC_EXE, closehandle 20480");
  EXPECT_TRUE(system.openHandles.empty());
}

TEST(InstanceClaim, ACreateThatFindsTheMutexThereLostARace) {
  RecordingSystem system;
  system.createFindsExisting = true;
  EXPECT_FALSE(ClaimNamedMutex(system, "NUBRIC_EXE"));
  EXPECT_EQ(system.Log(), "openmutex 0x1F0001 NUBRIC_EXE, createmutex NUBRIC_EXE");
}

}  // namespace
}  // namespace nubric::win32
