#include "remap/key_table.h"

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

}  // namespace nubric
