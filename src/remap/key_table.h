// The key strings that a press of each button sends, by mode.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "remap/button.h"
#include "remap/key_action.h"

namespace nubric {

// The mode the options choose, under the numbers it has always had.
enum class RemapMode : std::int32_t { Default = 0, OptionA = 1, OptionB = 2 };

inline constexpr std::array<RemapMode, 3> kRemapModes = {RemapMode::Default, RemapMode::OptionA,
                                                         RemapMode::OptionB};

// The programs a key map may name (sections "[name.exe]"), and a program index for none.
inline constexpr std::size_t kMaxPrograms = 32;
inline constexpr int kNoProgram = -1;

// The table the dispatcher reads at every press. A run starts with the built-in one; Reset and
// the replacements make it the key map's, at start and whenever the key map is applied again.
// Besides the modes' actions it holds the programs' own: a program's action, when it has one,
// comes before the mode's.
class KeyTable {
 public:
  static KeyTable BuiltIn();

  const KeyAction& Action(RemapMode mode, Button button) const {
    return actions_[static_cast<std::size_t>(mode)][IndexOf(button)];
  }
  // In the program (an index of FindProgram, or kNoProgram): its own action, else the mode's.
  const KeyAction& Action(RemapMode mode, Button button, int program) const {
    if (program != kNoProgram) {
      const KeyAction& own = programs_[static_cast<std::size_t>(program)].actions[IndexOf(button)];
      if (own.keys != nullptr) return own;
    }
    return Action(mode, button);
  }
  // Replaces one button's action in one mode.
  void ReplaceAction(RemapMode mode, Button button, KeyAction action) {
    actions_[static_cast<std::size_t>(mode)][IndexOf(button)] = action;
  }

  // The built-in table again, without programs; Version() changes.
  void Reset();
  // A program by its file name (UTF-8, kept by the caller for as long as the table is used),
  // without actions of its own yet; kNoProgram when the table has no room.
  int AddProgram(const char* fileName);
  // Gives the program its own action for the button.
  void ReplaceProgramAction(int program, Button button, KeyAction action) {
    programs_[static_cast<std::size_t>(program)].actions[IndexOf(button)] = action;
  }
  // The program of that file name, the ASCII letters in any case; kNoProgram for none.
  int FindProgram(std::string_view fileName) const;
  std::size_t ProgramCount() const { return programCount_; }
  // Whether any program has its own action for the button.
  bool AnyProgramAction(Button button) const;
  // Changes with every Reset: what was found in the table before may be gone.
  std::uint32_t Version() const { return version_; }

 private:
  using Actions = std::array<std::array<KeyAction, 4>, 3>;
  struct ProgramActions {
    const char* fileName = nullptr;
    std::array<KeyAction, 4> actions{};  // keys nullptr: the mode's action
  };
  explicit KeyTable(const Actions& actions) : actions_(actions) {}

  Actions actions_;
  std::array<ProgramActions, kMaxPrograms> programs_{};
  std::size_t programCount_ = 0;
  std::uint32_t version_ = 0;
};

}  // namespace nubric
