// The programs a key map section can be added for: those that have a window open now.
#pragma once

#include "text/growable_buffer.h"

namespace nubric::settings {

class OpenPrograms {
 public:
  // The file names (UTF-8, "SumatraPDF.exe") of the programs with a visible top-level window,
  // each followed by '\n', in any order, a name maybe more than once.
  virtual Text ProgramsWithWindows() = 0;

 protected:
  ~OpenPrograms() = default;
};

}  // namespace nubric::settings
