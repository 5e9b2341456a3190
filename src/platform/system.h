// What the program's logic needs of the system besides the keyboard and the forms, one small
// interface for each kind of caller.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nubric {

// The 32-bit millisecond tick (GetTickCount; wraps after 49.7 days) and blocking waits
// (the dispatcher).
class Clock {
 public:
  virtual std::uint32_t Tick() = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;

 protected:
  ~Clock() = default;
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
