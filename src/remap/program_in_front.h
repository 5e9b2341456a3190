// Which program's keys a press sends: the program that owns the foreground window, found once
// per foreground window.
#pragma once

#include <cstdint>

#include "remap/key_table.h"
#include "text/fixed_text.h"

namespace nubric {

// A program's file name, UTF-8, kept in place: a file name has at most 255 UTF-16 units, three
// bytes each at most, so finding the program in front allocates nothing. One that does not fit is
// no program of a table's, whose names are file names too.
using ProgramName = FixedText<765>;

// What the dispatcher asks of the system about the window in front.
class ForegroundWindows {
 public:
  // The foreground window; 0 when there is none.
  virtual std::uintptr_t WindowInFront() = 0;
  // The file name (without its folder, UTF-8: "SumatraPDF.exe") of the executable of the
  // process that owns the window; "" when it cannot be found out (the window is gone, the
  // process refuses to be asked).
  virtual ProgramName ProgramFileName(std::uintptr_t window) = 0;

 protected:
  ~ForegroundWindows() = default;
};

// The table's program in front, cached for the foreground window: a press in the window of the
// last press asks the system nothing but which window is in front. A table without programs asks
// nothing at all.
//
// The cache keys on the window handle alone. A handle names another window only after its slot of
// the system's handle table has been reused 65,536 times (the handle's upper 16 bits count the
// uses), so a stale answer for a recycled handle is accepted as practically impossible; asking
// for the window's process at every press to rule it out would cost a system call per press.
class ProgramInFront {
 public:
  explicit ProgramInFront(ForegroundWindows& windows) : windows_(windows) {}

  // The index of the program in the table, or kNoProgram: none in front, not one of the table's,
  // or unknown (the mode's keys apply).
  int Find(const KeyTable& table);

 private:
  ForegroundWindows& windows_;
  std::uintptr_t window_ = 0;  // the window the answer is for; 0: none yet
  std::uint32_t tableVersion_ = 0;
  int program_ = kNoProgram;
};

}  // namespace nubric
