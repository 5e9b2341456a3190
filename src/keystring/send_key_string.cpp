#include "keystring/send_key_string.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "keystring/key_names.h"
#include "keystring/repeat_count.h"
#include "keystring/virtual_keys.h"

namespace nubric {
namespace {

// The keys that sit in the navigation block beside the keypad. With Num Lock on, the system
// reads an event of one of them without the extended-key flag as the keypad key that shares its
// scan code (Right as keypad 6, so Shift+Right stops selecting).
bool IsExtendedKey(std::uint8_t vk) {
  switch (vk) {
    case vkey::kPageUp:
    case vkey::kPageDown:
    case vkey::kEnd:
    case vkey::kHome:
    case vkey::kLeft:
    case vkey::kUp:
    case vkey::kRight:
    case vkey::kDown:
    case vkey::kInsert:
    case vkey::kDelete: return true;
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

// The modifiers of a character's shift state, in the order they are pressed; released the other
// way. Ctrl and Alt together are AltGr, which a German layout needs for "@", "{", "\\" and "|".
struct ShiftModifier {
  std::uint8_t bit;
  std::uint8_t vk;
};
constexpr ShiftModifier kShiftModifiers[] = {{kShiftStateShift, vkey::kShift},
                                             {kShiftStateCtrl, vkey::kControl},
                                             {kShiftStateAlt, vkey::kMenu}};
constexpr std::uint8_t kShiftStatesHonoured = kShiftStateShift | kShiftStateCtrl | kShiftStateAlt;

// A character whose shift state has any other bit (Hankaku, or the layout's own) cannot be typed
// by key events and counts as having no key.
std::optional<CharacterKey> KeyOfCharacter(KeyboardLayout& layout, char ch) {
  const std::optional<CharacterKey> key = layout.KeyOfCharacter(ch);
  if (!key || (key->shiftState & ~kShiftStatesHonoured) != 0) return std::nullopt;
  return key;
}

void TypeKey(Keyboard& keyboard, const CharacterKey& key, std::int32_t count) {
  for (const ShiftModifier& modifier : kShiftModifiers) {
    if (key.shiftState & modifier.bit) Press(keyboard, modifier.vk);
  }
  for (std::int32_t i = 0; i < count; ++i) {
    Press(keyboard, key.vk);
    Release(keyboard, key.vk);
  }
  for (std::size_t i = std::size(kShiftModifiers); i-- != 0;) {
    if (key.shiftState & kShiftModifiers[i].bit) Release(keyboard, kShiftModifiers[i].vk);
  }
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
  const std::optional<CharacterKey> key = KeyOfCharacter(keyboard, *pos);
  if (!key) return nullptr;
  TypeKey(keyboard, *key, 1);
  return pos + 1;
}

// A braced key as read, before anything is sent: its key (none when it sends nothing), how many
// times, and where the next token begins (nullptr after a range error).
struct BracedKey {
  std::optional<CharacterKey> key;
  std::int32_t count = 0;
  const char* next = nullptr;
};

// The key is found before the closing "}" after a count is looked for, so a one-byte name that
// the layout cannot type fails even in an unterminated braced key.
BracedKey ReadBracedKey(KeyboardLayout& layout, const char* pos) {
  std::optional<CharacterKey> key;
  const char* nameStart = pos;
  if (*pos == '}') {
    key = KeyOfCharacter(layout, '}');
    if (!key) return {};
    nameStart = pos + 1;
  }
  const char* nameEnd = nameStart;
  while (*nameEnd != '\0' && *nameEnd != ' ' && *nameEnd != '}') ++nameEnd;
  if (*nameEnd == '\0') return {std::nullopt, 0, nameEnd};

  const std::string_view name(nameStart, static_cast<std::size_t>(nameEnd - nameStart));
  if (!key) {
    if (const std::int32_t code = LookUpKeyName(name); code != 0) {
      key = CharacterKey{static_cast<std::uint8_t>(code), 0};
    } else if (name.size() == 1) {
      key = KeyOfCharacter(layout, name.front());
      if (!key) return {};
    }
  }

  const char* close = nameEnd;
  while (*close != '\0' && *close != '}') ++close;
  if (*close == '\0') return {std::nullopt, 0, close};
  if (!key) return {std::nullopt, 0, close + 1};

  const std::int32_t count = *nameEnd == '}'
                                 ? 1
                                 : ReadRepeatCount(std::string_view(
                                       nameEnd + 1, static_cast<std::size_t>(close - nameEnd - 1)));
  return {key, count, close + 1};
}

// --- counting: the events a key string sends, worked out without sending them ---

// TypeKey's events: the shift state's modifiers down and up, and each repeat down and up.
std::uint64_t KeyEventsOfKey(const CharacterKey& key, std::int32_t count) {
  std::uint64_t events = count > 0 ? 2 * static_cast<std::uint64_t>(count) : 0;
  for (const ShiftModifier& modifier : kShiftModifiers) {
    if (key.shiftState & modifier.bit) events += 2;
  }
  return events;
}

// SendKeyToken's walk, adding up its events instead of sending them: the same positions, and
// nullptr where the range error stops the send.
const char* CountToken(KeyboardLayout& layout, const char* pos, std::uint64_t& events) {
  if (layout.IsLeadByte(static_cast<std::uint8_t>(*pos))) {
    // Typed as a character, with no key events.
    return pos[1] == '\0' ? pos + 1 : pos + 2;
  }
  const char* rest = pos + 1;
  switch (*pos) {
    case '+':
    case '^':
    case '%': events += 2; return *rest == '\0' ? rest : CountToken(layout, rest, events);
    case '(': {
      const char* at = rest;
      while (*at != '\0' && *at != ')') {
        at = CountToken(layout, at, events);
        if (at == nullptr) return nullptr;
      }
      return *at == ')' ? at + 1 : at;
    }
    case '{': {
      const BracedKey braced = ReadBracedKey(layout, rest);
      if (braced.key) events += KeyEventsOfKey(*braced.key, braced.count);
      return braced.next;
    }
    case '~': events += 2; return rest;
    default: {
      const std::optional<CharacterKey> key = KeyOfCharacter(layout, *pos);
      if (!key) return nullptr;
      events += KeyEventsOfKey(*key, 1);
      return rest;
    }
  }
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
    case '+': return SendWithModifier(keyboard, vkey::kShift, rest);
    case '^': return SendWithModifier(keyboard, vkey::kControl, rest);
    case '%': return SendWithModifier(keyboard, vkey::kMenu, rest);
    case '(': return SendGroup(keyboard, rest);
    case '{': return SendBracedKey(keyboard, rest);
    case '~':
      Press(keyboard, vkey::kReturn);
      Release(keyboard, vkey::kReturn);
      return rest;
    default: return TypeCharacter(keyboard, pos);
  }
}

const char* SendBracedKey(Keyboard& keyboard, const char* pos) {
  const BracedKey braced = ReadBracedKey(keyboard, pos);
  if (braced.key) TypeKey(keyboard, *braced.key, braced.count);
  return braced.next;
}

KeyEventCount CountKeyEvents(KeyboardLayout& layout, const char* keys) {
  KeyEventCount counted;
  const char* pos = keys;
  while (*pos != '\0') {
    pos = CountToken(layout, pos, counted.events);
    if (pos == nullptr) {
      counted.result = SendResult::RangeError;
      break;
    }
  }
  return counted;
}

}  // namespace nubric
