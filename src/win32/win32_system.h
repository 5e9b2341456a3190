// The system's functions the logic calls besides the keyboard and the windows: thin wrappers, the
// ANSI ones where the logic works in 8-bit text.
#pragma once

#include "remap/clock.h"
#include "shell/processes.h"
#include "shell/raw_command_line.h"
#include "shell/single_instance.h"
#include "trim/memory_blocks.h"

namespace nubric::win32 {

class Win32System final : public Clock,
                          public Processes,
                          public SingleInstance,
                          public CommandLine,
                          public MemoryBlocks {
 public:
  // --- Clock ---
  std::uint32_t Tick() override;
  void Sleep(std::uint32_t milliseconds) override;
  // --- Processes ---
  std::uint32_t StartProgram(const char* commandLine, const WindowPlacement& placement,
                             std::uint32_t inputIdleWaitMs) override;
  std::size_t SystemDirectory(char* buffer, std::size_t capacity) override;
  // --- SingleInstance ---
  bool ClaimSingleInstance(const char* name) override;
  // --- CommandLine ---
  const char* CommandLineText() override;
  void ToUpperAnsi(char* text, std::size_t length) override;
  // --- MemoryBlocks ---
  void* AllocateFixed(std::size_t bytes) override;
  void Free(void* block) override;
};

}  // namespace nubric::win32
