// The whole of a key map reading as text, for tests to compare in one piece:
//   [A] Mute = +{RIGHT}  (line 3)
//   [reader.exe] VolumeDown = {PGDN}  (line 9)
//   line 5: unknown button "Foo"
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "keymap/key_map.h"

namespace nubric::keymap {

// Printable ASCII as it is, every other byte as \xNN.
inline std::string Escaped(std::string_view bytes) {
  std::string out;
  for (const char ch : bytes) {
    // char may be signed; without the cast a byte such as 0x82 would be negative and print with
    // more than two hex digits.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7F) {
      out += ch;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      out += escape;
    }
  }
  return out;
}

// programName: the program's name, for a program's entry.
inline std::string Named(EntryName entry, std::string_view programName = {}) {
  std::string out = "[";
  // For a program's entry the name comes from the caller, and the mode plays no part in the text.
  out += entry.program == kNoProgram ? SectionName(entry.mode) : programName;
  out += "] ";
  out += ButtonName(entry.button);
  return out;
}

inline std::string Described(const KeyMapProblem& problem) {
  std::string out = "line " + std::to_string(problem.line) + ": ";
  switch (problem.kind) {
    case ProblemKind::UnknownSection:
      return out + "unknown section \"" + std::string(problem.name.View()) + "\"";
    case ProblemKind::UnclosedSection: return out + "unclosed section";
    case ProblemKind::EntryBeforeSection: return out + "entry before any section";
    case ProblemKind::NotAnEntry: return out + "not an entry";
    case ProblemKind::UnknownButton:
      return out + "unknown button \"" + std::string(problem.name.View()) + "\"";
    case ProblemKind::RepeatedButton:
      return out + Named(*problem.entry, problem.name.View()) + " again, line " +
             std::to_string(problem.countingLine) + " counts";
    case ProblemKind::NulCharacter:
      return out + Named(*problem.entry, problem.name.View()) + " has a NUL";
    case ProblemKind::CharacterNotInCodePage: {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(problem.character));
      return out + Named(*problem.entry, problem.name.View()) + " has " + code;
    }
    case ProblemKind::FullWidthInSection:
    case ProblemKind::FullWidthInLine:
    case ProblemKind::FullWidthInKeys: {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(problem.character));
      const char* place = problem.kind == ProblemKind::FullWidthInSection ? "section line"
                          : problem.kind == ProblemKind::FullWidthInLine  ? "line"
                                                                          : "keys";
      return out + "full-width " + code + " in the " + place +
             (problem.entry ? " of " + Named(*problem.entry, problem.name.View()) : "");
    }
    case ProblemKind::TooLong:
      return out + Named(*problem.entry, problem.name.View()) + " is " +
             std::to_string(problem.keyStringBytes) + " bytes";
    case ProblemKind::RangeError:
      return out + Named(*problem.entry, problem.name.View()) + " has a range error";
    case ProblemKind::TooManyKeyEvents:
      return out + Named(*problem.entry, problem.name.View()) + " sends " +
             std::to_string(problem.keyEvents) + " key events";
    case ProblemKind::TooManyPrograms:
      return out + "too many programs: \"" + std::string(problem.name.View()) + "\"";
    case ProblemKind::NameTooLong:
      return out + "a name too long for a file: \"" + std::string(problem.name.View()) + "\"";
  }
  return out + "?";
}

inline std::string Dump(const KeyMapReading& reading) {
  std::string out;
  const KeyTable& table = reading.table;
  const auto dumpEntry = [&](const EntryName& name, std::string_view programName = {}) {
    const KeyEntry& entry = table.Entry(name);
    // Lines count from 1, so 0 marks a button without an entry. An entry with empty keys has a
    // line and is printed.
    if (entry.line == 0) return;
    out += Named(name, programName) + " = " + Escaped(entry.keys.View()) + "  (line " +
           std::to_string(entry.line) + ")\n";
  };
  for (const RemapMode mode : kRemapModes) {
    for (const Button button : kButtons) dumpEntry({mode, button});
  }
  for (int program = 0; program < static_cast<int>(table.ProgramCount()); ++program) {
    for (const Button button : kButtons) {
      // A program's entries are looked up with the mode Default; the program number keeps them
      // apart from those of [Default].
      dumpEntry({RemapMode::Default, button, program}, table.ProgramName(program));
    }
  }
  for (const auto& problem : reading.problems.Kept()) out += Described(problem) + "\n";
  // Kept() can hold fewer problems than Count() has counted: 11 counted and 8 kept give "3 more".
  if (reading.problems.Count() > reading.problems.Kept().size()) {
    out += std::to_string(reading.problems.Count() - reading.problems.Kept().size()) + " more\n";
  }
  return out;
}

}  // namespace nubric::keymap
