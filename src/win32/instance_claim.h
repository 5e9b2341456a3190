// The single instance, claimed as a named mutex: over the system's functions (System) and free of
// <windows.h>, so that the steps can be checked on any host.
#pragma once

#include <cstdint>

namespace nubric::win32 {

inline constexpr std::uint32_t kMutexAllAccess = 0x001F0001;

// System provides, in the Win32 functions' sense (a handle of 0 is none):
//   OpenExistingMutex(access, name) -> handle; CloseHandle(handle);
//   CreateNamedMutex(name) -> false when the mutex was there already (ERROR_ALREADY_EXISTS).
// A mutex of another instance is looked at and let go of; a create that finds the mutex already
// there lost a race with another start. The mutex created lives as long as the process: its
// handle is never closed.
template <typename System>
bool ClaimNamedMutex(System& system, const char* name) {
  if (const auto other = system.OpenExistingMutex(kMutexAllAccess, name)) {
    system.CloseHandle(other);
    return false;
  }
  return system.CreateNamedMutex(name);
}

}  // namespace nubric::win32
