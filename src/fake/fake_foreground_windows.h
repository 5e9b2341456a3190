// A fake of the foreground window and the programs of windows. Its queries are counted, not
// logged: a test looks at how often the system is asked.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "remap/program_in_front.h"

namespace nubric {

class FakeForegroundWindows final : public ForegroundWindows {
 public:
  // The foreground window (0: none) and the program file name of each window; a window without
  // one cannot be asked (gone, or its process refuses).
  std::uintptr_t windowInFront = 0;
  std::map<std::uintptr_t, std::string> programOfWindow;

  int windowInFrontQueries = 0;
  std::vector<std::uintptr_t> programFileNameQueries;  // the windows asked about, in order

  std::uintptr_t WindowInFront() override {
    ++windowInFrontQueries;
    return windowInFront;
  }
  ProgramName ProgramFileName(std::uintptr_t window) override {
    programFileNameQueries.push_back(window);
    const auto it = programOfWindow.find(window);
    if (it == programOfWindow.end()) return {};
    return ProgramName(it->second);
  }
};

}  // namespace nubric
