// The program's own texts, one table per language. The texts of the tablet's program that NUBRIC
// reproduces (its title, its banners, its range error) are not here: they read the same in every
// language.
//
// Formats hold fields, each a % and a letter (see AppendFormatted of the key map's messages).
#pragma once

#include <array>

#include "language/ui_language.h"

namespace nubric {

struct Texts {
  // What a key map message says of each kind of problem, in the order of ProblemKind: what is
  // wrong, then, on a line of its own, what is used instead.
  std::array<const char*, 16> problems;
  // Why a file could not be read, by FileStatus from AccessDenied to TooLarge, each on a line.
  std::array<const char*, 4> failures;
  const char* entry;             // %e: a button (%o) in a section (%p)
  const char* sendsBuiltIn;      // %f of a mode's entry
  const char* sendsModes;        // %f of a program's entry
  const char* sectionIgnored;    // %g
  const char* lineIgnored;       // %h
  const char* timesBefore;       // %k of a key string sent more than once: before the count
  const char* timesAfter;        // ...and after it
  const char* moreThanBefore;    // %m beyond the count's range: before the largest count
  const char* moreThanAfter;     // ...and after it
  const char* problemsApplied;   // the heading at start: the file applies as far as it can
  const char* problemsRejected;  // the heading of a save: the keys from before stay
  const char* problemLine;       // each problem's file, line number and line
  const char* hiddenBefore;      // before the number of problems not shown
  const char* hiddenOne;         // ...after it, one
  const char* hiddenMany;        // ...after it, more
  const char* changesApply;      // the last line at start
  const char* cannotRead;        // a file that cannot be read, before its path
  const char* builtInKeys;       // ...at start
  const char* keysFromBefore;    // ...saved later
  // The notice about buttons another program holds: the held buttons' names, by Button, between
  // heldBefore and heldOne or heldMany, joined by heldComma and, before the last, heldAnd.
  std::array<const char*, 4> buttons;
  const char* heldBefore;
  const char* heldComma;
  const char* heldAnd;
  const char* heldOne;
  const char* heldMany;
  // The notification area's icon: its tooltip, the title, then a line with the state (ON or OFF
  // between stateBefore and stateAfter) and a line with the mode, by RemapMode.
  const char* stateBefore;
  const char* stateAfter;
  std::array<const char*, 3> modes;
  // Its menu's items: the remapping (checked while ON), the key map file, the key settings
  // window, the problems of the key map's last check, the about box, the exit.
  std::array<const char*, 6> menu;
  // The about box: the exe's version after aboutVersion, then the key map file's path after
  // aboutKeyMap and the README's after aboutReadme; readme is its name in this language, after
  // the backslash that joins it to the program's folder.
  const char* aboutVersion;
  const char* aboutKeyMap;
  const char* aboutReadme;
  const char* readme;
  // The key settings window: its title, then its controls' texts, each at the control whose
  // identifier is NUBRIC_SETTINGS_TEXT and its index (resource_ids.h).
  std::array<const char*, 12> settings;
  // A button's list: the built-in keys of the mode (for a program: the mode's keys), nothing,
  // own keys; the offered keys have their names.
  const char* keysBuiltIn;
  const char* keysOfMode;
  const char* keysNothing;
  const char* keysOwn;
  // The names of the keys of kNamedKeys (settings/offered_keys.h), in its order, as key caps and
  // menus of the language name them.
  std::array<const char*, 20> keyNames;
  // What a press sends: the keys' name between sendsBefore and sendsAfter, or sendsNothing.
  const char* sendsBefore;
  const char* sendsAfter;
  const char* sendsNothing;
  // The save's questions and failure: another program changed the file since the window read it
  // (overwrite?), the file cannot be written.
  const char* saveChanged;
  const char* saveFailed;
  // Why, from SaveResult::NotRead on, in its order.
  std::array<const char*, 8> saveFailures;
  // The key map file the menu makes when there is none: every entry commented out, so that it
  // changes nothing until one is taken in, explained in both languages. UTF-8 with its byte-order
  // mark, CR LF line ends, as Notepad saves it; the same file the setup program installs.
  const char* exampleKeyMap;
};

extern const Texts kEnglishTexts;
extern const Texts kJapaneseTexts;

inline const Texts& TextsFor(Language language) {
  return language == Language::Japanese ? kJapaneseTexts : kEnglishTexts;
}

}  // namespace nubric
