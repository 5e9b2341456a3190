#include "keystring/send_key_string.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "keystring/key_names.h"
#include "keystring/repeat_count.h"

namespace nubric {
namespace {

constexpr std::uint8_t kVkReturn = 0x0D;
constexpr std::uint8_t kVkShift = 0x10;
constexpr std::uint8_t kVkControl = 0x11;
constexpr std::uint8_t kVkMenu = 0x12;

// Repeat count 1 and scan code 1 in the WM_CHAR key data.
constexpr std::int32_t kCharKeyData = 0x00010001;
// The pre-Vista value of PROCESS_ALL_ACCESS: systems before Vista refuse the wider newer one.
constexpr std::uint32_t kProcessAllAccess = 0x001F0FFF;
constexpr std::uint32_t kInputIdleTimeoutMs = 10000;

// A key value as KeyOfCharacter gives it: virtual-key code in the low byte, shift state above.
// The shift state's Shift (1), Ctrl (2) and Alt (4) bits are honoured: Ctrl and Alt together are
// AltGr, which a German layout needs for "@", "{", "\\" and "|". A character whose shift state has
// any other bit (Hankaku, or the layout's own) cannot be typed by key events and counts as
// having no key. -1 (no key) is never a key value.
using KeyValue = std::int32_t;
constexpr KeyValue kNoKey = 0;
constexpr KeyValue kNoKeyOnLayout = -1;
constexpr KeyValue kShiftStateShift = 0x01;
constexpr KeyValue kShiftStateCtrl = 0x02;
constexpr KeyValue kShiftStateAlt = 0x04;
constexpr KeyValue kShiftStatesHonoured = kShiftStateShift | kShiftStateCtrl | kShiftStateAlt;

// The keys that sit in the navigation block beside the keypad. With Num Lock on, the system
// reads an event of one of them without KEYEVENTF_EXTENDEDKEY as the keypad key that shares
// its scan code (Right as keypad 6, so Shift+Right stops selecting).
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
void KeyEvent(Keyboard& keyboard, std::uint8_t vk, bool release) {
  std::uint32_t flags = IsExtendedKey(vk) ? kKeyEventExtendedKey : 0;
  if (release) flags |= kKeyEventKeyUp;
  keyboard.SendKeyEvent(vk, keyboard.ScanCodeOf(vk), flags);
}

void Press(Keyboard& keyboard, std::uint8_t vk) { KeyEvent(keyboard, vk, false); }
void Release(Keyboard& keyboard, std::uint8_t vk) { KeyEvent(keyboard, vk, true); }

std::uint8_t VirtualKey(KeyValue key) { return static_cast<std::uint8_t>(key & 0xFF); }
KeyValue ShiftState(KeyValue key) { return (key >> 8) & 0xFF; }

// The modifier keys of a shift state, in the order they are pressed; released the other way.
struct ShiftModifier {
  KeyValue bit;
  std::uint8_t vk;
};
constexpr ShiftModifier kShiftModifiers[] = {
    {kShiftStateShift, kVkShift}, {kShiftStateCtrl, kVkControl}, {kShiftStateAlt, kVkMenu}};

KeyValue KeyOfCharacter(Keyboard& keyboard, char ch) {
  const std::int16_t key = keyboard.KeyOfCharacter(ch);
  if (key < 0 || (ShiftState(key) & ~kShiftStatesHonoured) != 0) return kNoKeyOnLayout;
  return key;
}

void TypeKey(Keyboard& keyboard, KeyValue key, std::int32_t count) {
  const KeyValue shiftState = ShiftState(key);
  for (const ShiftModifier& modifier : kShiftModifiers) {
    if (shiftState & modifier.bit) Press(keyboard, modifier.vk);
  }
  for (std::int32_t i = 0; i < count; ++i) {
    Press(keyboard, VirtualKey(key));
    Release(keyboard, VirtualKey(key));
  }
  for (std::size_t i = std::size(kShiftModifiers); i-- != 0;) {
    if (shiftState & kShiftModifiers[i].bit) Release(keyboard, kShiftModifiers[i].vk);
  }
}

// Posts a character of the ANSI code page's double-byte set straight to the focus window of
// the foreground application: a key event cannot type it. The focus window of another thread
// is known only while this thread's input is attached to that thread.
const char* SendDoubleByteCharacter(Keyboard& keyboard, const char* pos) {
  const auto lead = static_cast<std::uint8_t>(pos[0]);
  const auto trail = static_cast<std::uint8_t>(pos[1]);
  if (trail == 0) return pos + 1;
  const WindowRef foreground = keyboard.ForegroundWindow();
  const std::uint32_t ownThread = keyboard.CurrentThread();
  std::uint32_t foregroundProcess = 0;
  const std::uint32_t foregroundThread = keyboard.ThreadOfWindow(foreground, foregroundProcess);
  if (!keyboard.AttachInput(ownThread, foregroundThread, true)) return pos + 2;
  const HandleRef process = keyboard.OpenProcess(kProcessAllAccess, foregroundProcess);
  keyboard.WaitForInputIdle(process, kInputIdleTimeoutMs);
  keyboard.CloseHandle(process);
  const WindowRef focus = keyboard.FocusWindow();
  keyboard.PostCharacter(focus, lead, kCharKeyData);
  keyboard.PostCharacter(focus, trail, kCharKeyData);
  keyboard.AttachInput(ownThread, foregroundThread, false);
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
  const KeyValue key = KeyOfCharacter(keyboard, *pos);
  if (key == kNoKeyOnLayout) return nullptr;
  TypeKey(keyboard, key, 1);
  return pos + 1;
}

// A braced key as read, before anything is sent: its key (kNoKey when it sends nothing), how
// many times, and where the next token begins (nullptr after a range error).
struct BracedKey {
  KeyValue key = kNoKey;
  std::int32_t count = 0;
  const char* next = nullptr;
};

BracedKey ReadBracedKey(Keyboard& keyboard, const char* pos) {
  KeyValue key = kNoKey;
  const char* nameStart = pos;
  if (*pos == '}') {
    key = KeyOfCharacter(keyboard, '}');
    if (key == kNoKeyOnLayout) return {};
    nameStart = pos + 1;
  }
  const char* nameEnd = nameStart;
  while (*nameEnd != '\0' && *nameEnd != ' ' && *nameEnd != '}') ++nameEnd;
  if (*nameEnd == '\0') return {kNoKey, 0, nameEnd};

  const std::string_view name(nameStart, static_cast<std::size_t>(nameEnd - nameStart));
  if (key == kNoKey) {
    key = LookUpKeyName(name);
    if (key == kNoKey && name.size() == 1) {
      key = KeyOfCharacter(keyboard, name.front());
      if (key == kNoKeyOnLayout) return {};
    }
  }

  const char* close = nameEnd;
  while (*close != '\0' && *close != '}') ++close;
  if (*close == '\0') return {kNoKey, 0, close};
  if (key == kNoKey) return {kNoKey, 0, close + 1};

  const std::int32_t count = *nameEnd == '}'
                                 ? 1
                                 : ReadRepeatCount(std::string_view(
                                       nameEnd + 1, static_cast<std::size_t>(close - nameEnd - 1)));
  return {key, count, close + 1};
}

// --- counting: the events a key string sends, worked out without sending them ---

// TypeKey's events: the shift state's modifiers down and up, and each repeat down and up.
std::uint64_t KeyEventsOfKey(KeyValue key, std::int32_t count) {
  std::uint64_t events = count > 0 ? 2 * static_cast<std::uint64_t>(count) : 0;
  for (const ShiftModifier& modifier : kShiftModifiers) {
    if (ShiftState(key) & modifier.bit) events += 2;
  }
  return events;
}

// SendKeyToken's walk, adding up its events instead of sending them: the same positions, and
// nullptr where the range error stops the send.
const char* CountToken(Keyboard& keyboard, const char* pos, std::uint64_t& events) {
  if (keyboard.IsLeadByte(static_cast<std::uint8_t>(*pos))) {
    // Posted as two characters, no key events.
    return pos[1] == '\0' ? pos + 1 : pos + 2;
  }
  const char* rest = pos + 1;
  switch (*pos) {
    case '+':
    case '^':
    case '%': events += 2; return *rest == '\0' ? rest : CountToken(keyboard, rest, events);
    case '(': {
      const char* at = rest;
      while (*at != '\0' && *at != ')') {
        at = CountToken(keyboard, at, events);
        if (at == nullptr) return nullptr;
      }
      return *at == ')' ? at + 1 : at;
    }
    case '{': {
      const BracedKey braced = ReadBracedKey(keyboard, rest);
      if (braced.key != kNoKey) events += KeyEventsOfKey(braced.key, braced.count);
      return braced.next;
    }
    case '~': events += 2; return rest;
    default: {
      const KeyValue key = KeyOfCharacter(keyboard, *pos);
      if (key == kNoKeyOnLayout) return nullptr;
      events += KeyEventsOfKey(key, 1);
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
    return SendDoubleByteCharacter(keyboard, pos);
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

const char* SendBracedKey(Keyboard& keyboard, const char* pos) {
  const BracedKey braced = ReadBracedKey(keyboard, pos);
  if (braced.key != kNoKey) TypeKey(keyboard, braced.key, braced.count);
  return braced.next;
}

KeyEventCount CountKeyEvents(Keyboard& layout, const char* keys) {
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
