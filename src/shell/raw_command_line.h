// What the options need of the system: the program's own command line.
#pragma once

#include <cstddef>

namespace nubric {

class CommandLine {
 public:
  // As the program was started: the raw text, arguments not yet split.
  virtual const char* CommandLineText() = 0;
  // The user's ANSI upper-casing (CharUpperBuffA) of length bytes, in place.
  virtual void ToUpperAnsi(char* text, std::size_t length) = 0;

 protected:
  ~CommandLine() = default;
};

}  // namespace nubric
