#include "keystring/key_string_walk.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "keystring/key_names.h"
#include "keystring/repeat_count.h"
#include "keystring/virtual_keys.h"

namespace nubric {
namespace {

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

// A braced key as read: its key (none when it sends nothing), how many times, and where the next
// token begins (nullptr after a range error).
struct BracedKey {
  std::optional<CharacterKey> key;
  std::int32_t count = 0;
  const char* next = nullptr;
};

// Reads the braced key whose "{" is just before pos. The key is found before the closing "}" is
// looked for, so a one-byte name that the layout cannot type fails even in an unterminated
// braced key.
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

class Walk {
 public:
  Walk(KeyboardLayout& layout, KeySink& sink) : layout_(layout), sink_(sink) {}

  // Hands on the token at pos (never the NUL) and returns where the next token begins, or
  // nullptr when a range error stopped it.
  const char* Token(const char* pos) {
    if (layout_.IsLeadByte(static_cast<std::uint8_t>(*pos))) return DoubleByteCharacter(pos);
    const char* rest = pos + 1;
    switch (*pos) {
      case '+': return WithModifier(vkey::kShift, rest);
      case '^': return WithModifier(vkey::kControl, rest);
      case '%': return WithModifier(vkey::kMenu, rest);
      case '(': return Group(rest);
      case '{': {
        const BracedKey braced = ReadBracedKey(layout_, rest);
        if (braced.key) Type(*braced.key, braced.count);
        return braced.next;
      }
      case '~': sink_.Taps(vkey::kReturn, 1); return rest;
      default: {
        const std::optional<CharacterKey> key = KeyOfCharacter(layout_, *pos);
        if (!key) return nullptr;
        Type(*key, 1);
        return rest;
      }
    }
  }

 private:
  // A lead byte right before the end has no character to go with it.
  const char* DoubleByteCharacter(const char* pos) {
    const auto trail = static_cast<std::uint8_t>(pos[1]);
    if (trail == 0) return pos + 1;
    sink_.DoubleByteCharacter(static_cast<std::uint8_t>(pos[0]), trail);
    return pos + 2;
  }

  // Holds the modifier down for exactly the token at rest; released also when a range error
  // stopped that token, so that no modifier stays down system-wide after a failed send.
  const char* WithModifier(std::uint8_t modifier, const char* rest) {
    sink_.KeyEvent(modifier, false);
    const char* next = *rest == '\0' ? rest : Token(rest);
    sink_.KeyEvent(modifier, true);
    return next;
  }

  // The ")" that ends a group belongs to it, so that text after a group is sent plainly.
  const char* Group(const char* rest) {
    const char* pos = rest;
    while (*pos != '\0' && *pos != ')') {
      pos = Token(pos);
      if (pos == nullptr) return nullptr;
    }
    return *pos == ')' ? pos + 1 : pos;
  }

  // The shift state's modifiers are held around all the repeats.
  void Type(const CharacterKey& key, std::int32_t count) {
    for (const ShiftModifier& modifier : kShiftModifiers) {
      if (key.shiftState & modifier.bit) sink_.KeyEvent(modifier.vk, false);
    }
    sink_.Taps(key.vk, count);
    for (std::size_t i = std::size(kShiftModifiers); i-- != 0;) {
      if (key.shiftState & kShiftModifiers[i].bit) sink_.KeyEvent(kShiftModifiers[i].vk, true);
    }
  }

  KeyboardLayout& layout_;
  KeySink& sink_;
};

}  // namespace

SendResult WalkKeyString(KeyboardLayout& layout, KeySink& sink, const char* keys) {
  Walk walk(layout, sink);
  for (const char* pos = keys; *pos != '\0';) {
    pos = walk.Token(pos);
    if (pos == nullptr) return SendResult::RangeError;
  }
  return SendResult::Sent;
}

}  // namespace nubric
