#include "keystring/send_key_string.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "keystring/key_names.h"
#include "keystring/repeat_count.h"

namespace nubric {
namespace {

constexpr std::uint8_t kVkReturn = 0x0D;
constexpr std::uint8_t kVkShift = 0x10;
constexpr std::uint8_t kVkControl = 0x11;
constexpr std::uint8_t kVkMenu = 0x12;

// The keys that sit in the navigation block beside the keypad. With Num Lock on, the system
// reads an event of one of them without the extended-key flag as the keypad key that shares its
// scan code (Right as keypad 6, so Shift+Right stops selecting).
bool IsExtendedKey(std::uint8_t vk) {
  switch (vk) {
    case 0x21:  // Page Up
    case 0x22:  // Page Down
    case 0x23:  // End
    case 0x24:  // Home
    case 0x25:  // Left
    case 0x26:  // Up
    case 0x27:  // Right
    case 0x28:  // Down
    case 0x2D:  // Insert
    case 0x2E:  // Delete
      return true;
    default: return false;
  }
}

// Every event carries the key's hardware scan code: terminals, remote-desktop clients and
// games read the scan code and drop events whose scan code is 0.
void SendKeyEvent(Keyboard& keyboard, std::uint8_t vk, bool release) {
  keyboard.SendKeyEvent({.vk = vk,
                         .scanCode = keyboard.ScanCodeOf(vk),
                         .release = release,
                         .extended = IsExtendedKey(vk)});
}

void Press(Keyboard& keyboard, std::uint8_t vk) { SendKeyEvent(keyboard, vk, false); }
void Release(Keyboard& keyboard, std::uint8_t vk) { SendKeyEvent(keyboard, vk, true); }

// Only the Shift bit of the shift state is honoured.
bool NeedsShift(const CharacterKey& key) { return (key.shiftState & kShiftStateShift) != 0; }

void TypeKey(Keyboard& keyboard, const CharacterKey& key, std::int32_t count) {
  if (NeedsShift(key)) Press(keyboard, kVkShift);
  for (std::int32_t i = 0; i < count; ++i) {
    Press(keyboard, key.vk);
    Release(keyboard, key.vk);
  }
  if (NeedsShift(key)) Release(keyboard, kVkShift);
}

// A lead byte right before the end has no character to go with it.
const char* TypeDoubleByteCharacter(Keyboard& keyboard, const char* pos) {
  const auto trail = static_cast<std::uint8_t>(pos[1]);
  if (trail == 0) return pos + 1;
  keyboard.TypeDoubleByteCharacter(static_cast<std::uint8_t>(pos[0]), trail);
  return pos + 2;
}

// Holds the modifier down for exactly the token at rest; released also when a range error
// stopped that token, so that no modifier stays down system-wide after a failed send.
const char* SendWithModifier(Keyboard& keyboard, std::uint8_t modifier, const char* rest) {
  Press(keyboard, modifier);
  const char* next = *rest == '\0' ? rest : SendKeyToken(keyboard, rest);
  Release(keyboard, modifier);
  return next;
}

// The ")" that ends a group belongs to it, so that text after a group is sent plainly.
const char* SendGroup(Keyboard& keyboard, const char* rest) {
  const char* pos = rest;
  while (*pos != '\0' && *pos != ')') {
    pos = SendKeyToken(keyboard, pos);
    if (pos == nullptr) return nullptr;
  }
  return *pos == ')' ? pos + 1 : pos;
}

const char* TypeCharacter(Keyboard& keyboard, const char* pos) {
  const std::optional<CharacterKey> key = keyboard.KeyOfCharacter(*pos);
  if (!key) return nullptr;
  TypeKey(keyboard, *key, 1);
  return pos + 1;
}

}  // namespace

SendResult SendKeyString(Keyboard& keyboard, const char* keys) {
  const char* pos = keys;
  while (*pos != '\0') {
    pos = SendKeyToken(keyboard, pos);
    if (pos == nullptr) return SendResult::RangeError;
  }
  return SendResult::Sent;
}

const char* SendKeyToken(Keyboard& keyboard, const char* pos) {
  if (keyboard.IsLeadByte(static_cast<std::uint8_t>(*pos))) {
    return TypeDoubleByteCharacter(keyboard, pos);
  }
  const char* rest = pos + 1;
  switch (*pos) {
    case '+': return SendWithModifier(keyboard, kVkShift, rest);
    case '^': return SendWithModifier(keyboard, kVkControl, rest);
    case '%': return SendWithModifier(keyboard, kVkMenu, rest);
    case '(': return SendGroup(keyboard, rest);
    case '{': return SendBracedKey(keyboard, rest);
    case '~':
      Press(keyboard, kVkReturn);
      Release(keyboard, kVkReturn);
      return rest;
    default: return TypeCharacter(keyboard, pos);
  }
}

// The key is found before the closing "}" after a count is looked for, so a one-byte name that
// the layout cannot type fails even in an unterminated braced key.
const char* SendBracedKey(Keyboard& keyboard, const char* pos) {
  std::optional<CharacterKey> key;
  const char* nameStart = pos;
  if (*pos == '}') {
    key = keyboard.KeyOfCharacter('}');
    if (!key) return nullptr;
    nameStart = pos + 1;
  }
  const char* nameEnd = nameStart;
  while (*nameEnd != '\0' && *nameEnd != ' ' && *nameEnd != '}') ++nameEnd;
  if (*nameEnd == '\0') return nameEnd;

  const std::string_view name(nameStart, static_cast<std::size_t>(nameEnd - nameStart));
  if (!key) {
    if (const std::int32_t code = LookUpKeyName(name); code != 0) {
      key = CharacterKey{static_cast<std::uint8_t>(code), 0};
    } else if (name.size() == 1) {
      key = keyboard.KeyOfCharacter(name.front());
      if (!key) return nullptr;
    }
  }

  const char* close = nameEnd;
  while (*close != '\0' && *close != '}') ++close;
  if (*close == '\0') return close;
  if (!key) return close + 1;

  const std::int32_t count = *nameEnd == '}'
                                 ? 1
                                 : ReadRepeatCount(std::string_view(
                                       nameEnd + 1, static_cast<std::size_t>(close - nameEnd - 1)));
  TypeKey(keyboard, *key, count);
  return close + 1;
}

}  // namespace nubric
