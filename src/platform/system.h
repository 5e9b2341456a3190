// What the program's logic needs of the system besides the keyboard and the forms, one small
// interface for each kind of caller.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/refs.h"
#include "platform/window_placement.h"

namespace nubric {

// System-wide hot keys, registered on a window under global atoms (the hot-key set).
class HotKeyRegistry {
 public:
  // One more reference to the global atom of a name (GlobalAddAtomA); 0 on failure.
  virtual std::uint16_t AddGlobalAtom(const char* name) = 0;
  // Gives one reference back.
  virtual void DeleteGlobalAtom(std::uint16_t atom) = 0;
  // From then on a press of vk with exactly these modifiers comes to the window as WM_HOTKEY
  // with id; false when refused (another program holds the combination).
  virtual bool RegisterHotKey(WindowRef window, std::int32_t id, std::uint32_t modifiers,
                              std::uint32_t vk) = 0;
  virtual void UnregisterHotKey(WindowRef window, std::int32_t id) = 0;

 protected:
  ~HotKeyRegistry() = default;
};

// The 32-bit millisecond tick (GetTickCount; wraps after 49.7 days) and blocking waits
// (the dispatcher).
class Clock {
 public:
  virtual std::uint32_t Tick() = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;

 protected:
  ~Clock() = default;
};

struct StartedProcess {
  HandleRef process = 0;
  HandleRef thread = 0;
  std::uint32_t processId = 0;
};

// Starting programs (the launcher).
class Processes {
 public:
  // Starts the command line as a new process with this program's own start-up record,
  // changed by placement when there is one; no application name (the first token of the
  // command line names the program), no inherited handles, this program's environment and
  // current directory. false when nothing was started.
  virtual bool StartProcess(const char* commandLine, std::uint32_t creationFlags,
                            const WindowPlacement* placement, StartedProcess& started) = 0;
  virtual void WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) = 0;
  virtual void CloseHandle(HandleRef handle) = 0;
  // Writes the system directory, without a trailing backslash, into buffer and returns its
  // length; 0 when it cannot be read or does not fit.
  virtual std::size_t SystemDirectory(char* buffer, std::size_t capacity) = 0;

 protected:
  ~Processes() = default;
};

enum class MutexCreation : std::uint8_t { Created, FoundExisting };

// The named mutex of the single-instance guard (the program entry).
class InstanceMutex {
 public:
  // A handle of an existing mutex of that name opened with the access rights, not
  // inheritable; 0 when there is none or it cannot be opened.
  virtual HandleRef OpenExistingMutex(std::uint32_t access, const char* name) = 0;
  // Creates the mutex, not owned, default security. Its handle is never closed: the mutex
  // lives as long as the process.
  virtual MutexCreation CreateInstanceMutex(const char* name) = 0;
  virtual void CloseHandle(HandleRef handle) = 0;

 protected:
  ~InstanceMutex() = default;
};

// The program's own command line (the options).
class CommandLine {
 public:
  // As the program was started: the raw text, arguments not yet split.
  virtual const char* CommandLineText() = 0;
  // The user's ANSI upper-casing (CharUpperBuffA) of length bytes, in place.
  virtual void ToUpperAnsi(char* text, std::size_t length) = 0;

 protected:
  ~CommandLine() = default;
};

// Fixed memory blocks (the memory trim).
class MemoryBlocks {
 public:
  // A block that is neither moved nor zero-filled by the system (GMEM_FIXED); nullptr when
  // refused.
  virtual void* AllocateFixed(std::size_t bytes) = 0;
  virtual void Free(void* block) = 0;

 protected:
  ~MemoryBlocks() = default;
};

}  // namespace nubric
