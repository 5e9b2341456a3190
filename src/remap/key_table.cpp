#include "remap/key_table.h"

#include "text/ascii_case.h"

namespace nubric {
namespace {

constexpr KeyAction kDown{"{DOWN}", 1};
constexpr KeyAction kUp{"{UP}", 1};
constexpr KeyAction kShiftRight{"+{RIGHT}", 1};

// By mode, then by button: volume down, volume up, mute, key 255.
constexpr std::array<std::array<KeyAction, 4>, 3> kBuiltIn = {{
    {{kDown, kUp, {"{DOWN}", 5}, {"{BS}", 1}}},  // default
    {{kDown, kUp, kShiftRight, {"^c", 1}}},      // -A: Ctrl+C
    {{kDown, kUp, kShiftRight, {"{CTRL}", 1}}},  // -B: a tap of Ctrl
}};

}  // namespace

KeyTable KeyTable::BuiltIn() { return KeyTable(kBuiltIn); }

// The programs past the count are never read: AddProgram overwrites each one it adds.
void KeyTable::Reset() {
  actions_ = kBuiltIn;
  programCount_ = 0;
  ++version_;
}

int KeyTable::AddProgram(const char* fileName) {
  if (programCount_ == programs_.size()) return kNoProgram;
  programs_[programCount_] = ProgramActions{fileName, {}};
  return static_cast<int>(programCount_++);
}

int KeyTable::FindProgram(std::string_view fileName) const {
  for (std::size_t i = 0; i < programCount_; ++i) {
    if (EqualIgnoringAsciiCase(programs_[i].fileName, fileName)) return static_cast<int>(i);
  }
  return kNoProgram;
}

bool KeyTable::AnyProgramAction(Button button) const {
  for (std::size_t i = 0; i < programCount_; ++i) {
    if (programs_[i].actions[IndexOf(button)].keys != nullptr) return true;
  }
  return false;
}

}  // namespace nubric
