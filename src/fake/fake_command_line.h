// A fake of the program's command line. Its upper-casing turns a to z into A to Z and leaves
// every other byte as it is, which is what the system's ANSI upper-casing does to ASCII; the
// tests give it no other letters.
#pragma once

#include <cstddef>
#include <string>

#include "shell/raw_command_line.h"

namespace nubric {

class FakeCommandLine final : public CommandLine {
 public:
  std::string text = "nubric.exe";

  const char* CommandLineText() override { return text.c_str(); }
  void ToUpperAnsi(char* bytes, std::size_t length) override;
};

}  // namespace nubric
