// The logic's copies of the system's constants, checked against <windows.h> when the Windows
// build compiles: a wrong one stops the build. Nothing here makes code.
#include <windows.h>

#include <cstddef>
#include <cstdlib>

#include "keymap/shown_text.h"
#include "keystring/key_names.h"
#include "keystring/virtual_keys.h"

namespace nubric {
namespace {

static_assert(vkey::kReturn == VK_RETURN);
static_assert(vkey::kShift == VK_SHIFT);
static_assert(vkey::kControl == VK_CONTROL);
static_assert(vkey::kMenu == VK_MENU);
static_assert(vkey::kPageUp == VK_PRIOR);
static_assert(vkey::kPageDown == VK_NEXT);
static_assert(vkey::kEnd == VK_END);
static_assert(vkey::kHome == VK_HOME);
static_assert(vkey::kLeft == VK_LEFT);
static_assert(vkey::kUp == VK_UP);
static_assert(vkey::kRight == VK_RIGHT);
static_assert(vkey::kDown == VK_DOWN);
static_assert(vkey::kInsert == VK_INSERT);
static_assert(vkey::kDelete == VK_DELETE);
static_assert(vkey::kVolumeMute == VK_VOLUME_MUTE);
static_assert(vkey::kVolumeDown == VK_VOLUME_DOWN);
static_assert(vkey::kVolumeUp == VK_VOLUME_UP);

// A file name's limit in UTF-16 units; the C runtime's counts its terminating null too.
static_assert(keymap::kMaxFileNameUnits == _MAX_FNAME - 1);

// The braced key names' codes, entry by entry.
constexpr int kKeyNameCodes[] = {
    VK_CAPITAL,    VK_NUMLOCK, VK_SCROLL, VK_ESCAPE,  VK_ESCAPE, VK_RETURN, VK_HELP,
    VK_SNAPSHOT,   VK_TAB,     VK_CANCEL, VK_CLEAR,   VK_BACK,   VK_BACK,   VK_BACK,
    VK_DELETE,     VK_DELETE,  VK_INSERT, VK_LEFT,    VK_RIGHT,  VK_UP,     VK_DOWN,
    VK_PRIOR,      VK_NEXT,    VK_HOME,   VK_END,     VK_F1,     VK_F2,     VK_F3,
    VK_F4,         VK_F5,      VK_F6,     VK_F7,      VK_F8,     VK_F9,     VK_F10,
    VK_F11,        VK_F12,     VK_F13,    VK_F14,     VK_F15,    VK_F16,    VK_KANJI,
    VK_NONCONVERT, VK_CONVERT, VK_SPACE,  VK_CONTROL,
};
static_assert(std::size(kKeyNameCodes) == KeyNameTable.size());

constexpr bool KeyNameCodesMatch() {
  for (std::size_t i = 0; i < KeyNameTable.size(); ++i) {
    if (KeyNameTable[i].code != kKeyNameCodes[i]) return false;
  }
  return true;
}
static_assert(KeyNameCodesMatch());

}  // namespace
}  // namespace nubric
