#include "remap/program_in_front.h"

namespace nubric {

// A window whose program could not be found out ("", which no program of the table is named) is
// remembered as none of the table's: asking again at each press would fail again (a program run
// as administrator refuses every time).
int ProgramInFront::Find(const KeyTable& table) {
  if (table.ProgramCount() == 0) return kNoProgram;
  const std::uintptr_t window = windows_.WindowInFront();
  if (window == 0) return kNoProgram;
  if (window == window_ && table.Version() == tableVersion_) return program_;
  program_ = table.FindProgram(windows_.ProgramFileName(window).View());
  window_ = window;
  tableVersion_ = table.Version();
  return program_;
}

}  // namespace nubric
