// A fake of the programs with a window open: the test's list.
#pragma once

#include <string>

#include "settings/open_programs.h"

namespace nubric {

class FakeOpenPrograms final : public settings::OpenPrograms {
 public:
  std::string names;  // each followed by '\n'

  Text ProgramsWithWindows() override { return Text(names); }
};

}  // namespace nubric
