// The notices for the user, one box at a time: the key map's message, which a newer one replaces
// and whose box goes as soon as it is out of date, and the message about the buttons another
// program holds.
#pragma once

#include <cstdint>

#include "shell/program_windows.h"
#include "text/growable_buffer.h"

namespace nubric {

class NoticeQueue {
 public:
  explicit NoticeQueue(Notices& notices) : notices_(notices) {}

  // Nothing is posted before this: the first notice comes once the program is up.
  void Start() { Closed(); }
  // The message of the key map file just settled: "" when it says nothing (or did not fit in
  // memory). It takes the place of one still waiting; a box of the key map's that is open is
  // out of date and closed, and this message follows it.
  void SetKeyMapMessage(Text message);
  // Another message; it waits for its turn.
  void Add(Text message);
  // The box of the notice was closed, or the notice dropped.
  void Closed();
  // The key map's last message said something: the file's last check found problems.
  bool KeyMapProblems() const { return !lastKeyMap_.Empty(); }
  // Its box again, in its turn, unless it is open now.
  void ShowKeyMapAgain();

 private:
  enum class Open : std::uint8_t { NotYet, None, KeyMap, Other };

  void PostNext();

  Notices& notices_;
  Text keyMap_;
  Text lastKeyMap_;  // a copy of the key map's last message, shown or not
  Text other_;
  Open open_ = Open::NotYet;
};

}  // namespace nubric
