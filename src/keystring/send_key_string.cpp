#include "keystring/send_key_string.h"

#include <cstddef>
#include <string_view>

#include "platform/seam.h"

namespace nubric {

const std::array<KeyNameEntry, 46> KeyNameTable = {{
    {20, "CAPSLOCK"}, {144, "NUMLOCK"}, {145, "SCROLLOCK"}, {27, "ESCAPE"}, {27, "ESC"},
    {13, "ENTER"},    {47, "HELP"},     {44, "PRTSC"},      {9, "TAB"},     {3, "BREAK"},
    {12, "CLEAR"},    {8, "BACKSPACE"}, {8, "BS"},          {8, "BKSP"},    {46, "DELETE"},
    {46, "DEL"},      {45, "INSERT"},   {37, "LEFT"},       {39, "RIGHT"},  {38, "UP"},
    {40, "DOWN"},     {33, "PGUP"},     {34, "PGDN"},       {36, "HOME"},   {35, "END"},
    {112, "F1"},      {113, "F2"},      {114, "F3"},        {115, "F4"},    {116, "F5"},
    {117, "F6"},      {118, "F7"},      {119, "F8"},        {120, "F9"},    {121, "F10"},
    {122, "F11"},     {123, "F12"},     {124, "F13"},       {125, "F14"},   {126, "F15"},
    {127, "F16"},     {25, "IME"},      {29, "NON"},        {28, "HENKAN"}, {32, "SPACE"},
    {17, "CTRL"},
}};

namespace {

constexpr std::uint8_t kVkReturn = 0x0D;
constexpr std::uint8_t kVkShift = 0x10;
constexpr std::uint8_t kVkControl = 0x11;
constexpr std::uint8_t kVkMenu = 0x12;

constexpr std::uint32_t kWmChar = 0x0102;
// Repeat count 1 and scan code 1 in the WM_CHAR key data.
constexpr std::intptr_t kCharKeyData = 0x00010001;
// The pre-Vista value of PROCESS_ALL_ACCESS: systems before Vista refuse the wider newer one.
constexpr std::uint32_t kProcessAllAccess = 0x001F0FFF;
constexpr std::uint32_t kInputIdleTimeoutMs = 10000;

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
void KeyEvent(std::uint8_t vk, bool release) {
  std::uint32_t flags = IsExtendedKey(vk) ? kKeyEventExtendedKey : 0;
  if (release) flags |= kKeyEventKeyUp;
  Os().KeybdEvent(vk, Os().MapVirtualKeyToScan(vk), flags);
}

void Press(std::uint8_t vk) { KeyEvent(vk, false); }
void Release(std::uint8_t vk) { KeyEvent(vk, true); }

// A key value as VkKeyScanA gives it: virtual-key code in the low byte, shift state above.
// Only the Shift bit of the shift state is honoured.
std::uint8_t VirtualKey(std::int32_t keyValue) {
  return static_cast<std::uint8_t>(keyValue & 0xFF);
}
bool NeedsShift(std::int32_t keyValue) { return ((keyValue >> 8) & 1) != 0; }

std::int32_t KeyOfCharacter(char ch) {
  const std::int16_t keyValue = Os().VkKeyScanA(ch);
  if (keyValue < 0) throw RangeError();
  return keyValue;
}

void TypeKey(std::int32_t keyValue, std::int32_t count) {
  if (NeedsShift(keyValue)) Press(kVkShift);
  for (std::int32_t i = 0; i < count; ++i) {
    Press(VirtualKey(keyValue));
    Release(VirtualKey(keyValue));
  }
  if (NeedsShift(keyValue)) Release(kVkShift);
}

char FoldAsciiLetter(char ch) {
  return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool NameMatches(std::string_view name, std::string_view entry) {
  if (name.size() != entry.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (FoldAsciiLetter(name[i]) != entry[i]) return false;
  }
  return true;
}

std::int32_t LookUpKeyName(std::string_view name) {
  for (const auto& entry : KeyNameTable) {
    if (NameMatches(name, entry.name)) return entry.code;
  }
  return 0;
}

int HexDigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

std::int32_t ReadHexCount(std::string_view digits) {
  if (digits.empty()) return 0;
  std::uint64_t value = 0;
  for (char ch : digits) {
    const int digit = HexDigitValue(ch);
    if (digit < 0) return 0;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFu) return 0;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int32_t ReadDecimalCount(std::string_view text) {
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return 0;
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return 0;
    magnitude = magnitude * 10 + (ch - '0');
    if (magnitude > kLimit) return 0;
  }
  if (negative) return static_cast<std::int32_t>(-magnitude);
  return magnitude == kLimit ? 0 : static_cast<std::int32_t>(magnitude);
}

// The repeat count of a braced key, read as the run time reads a signed 32-bit integer,
// with 0 for every text it rejects.
std::int32_t ReadCount(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty()) return 0;
  if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
    return ReadHexCount(text.substr(1));
  }
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return ReadHexCount(text.substr(2));
  }
  return ReadDecimalCount(text);
}

// Posts a character of the ANSI code page's double-byte set straight to the focus window of
// the foreground application: keybd_event cannot type it. GetFocus sees another thread's
// focus window only while this thread's input is attached to that thread.
const char* SendDoubleByteCharacter(const char* pos) {
  const auto lead = static_cast<std::uint8_t>(pos[0]);
  const auto trail = static_cast<std::uint8_t>(pos[1]);
  if (trail == 0) return pos + 1;
  const WindowRef foreground = Os().GetForegroundWindow();
  const std::uint32_t ownThread = Os().GetCurrentThreadId();
  std::uint32_t foregroundProcess = 0;
  const std::uint32_t foregroundThread =
      Os().GetWindowThreadProcessId(foreground, &foregroundProcess);
  if (!Os().AttachThreadInput(ownThread, foregroundThread, true)) return pos + 2;
  const HandleRef process = Os().OpenProcess(kProcessAllAccess, false, foregroundProcess);
  Os().WaitForInputIdle(process, kInputIdleTimeoutMs);
  Os().CloseHandle(process);
  const WindowRef focus = Os().GetFocus();
  Os().PostMessageA(focus, kWmChar, lead, kCharKeyData);
  Os().PostMessageA(focus, kWmChar, trail, kCharKeyData);
  Os().AttachThreadInput(ownThread, foregroundThread, false);
  return pos + 2;
}

// Holds the modifier down for exactly the token at rest. A range error inside still
// releases it, so that no modifier stays down system-wide after a failed send.
const char* SendWithModifier(std::uint8_t modifier, const char* rest) {
  Press(modifier);
  const char* next = rest;
  try {
    if (*rest != '\0') next = SendKeyToken(rest);
  } catch (...) {
    Release(modifier);
    throw;
  }
  Release(modifier);
  return next;
}

// The ")" that ends a group belongs to it, so that text after a group is sent plainly.
const char* SendGroup(const char* rest) {
  const char* pos = rest;
  while (*pos != '\0' && *pos != ')') pos = SendKeyToken(pos);
  return *pos == ')' ? pos + 1 : pos;
}

}  // namespace

void SendKeyString(const char* keys) {
  const char* pos = keys;
  while (*pos != '\0') pos = SendKeyToken(pos);
}

const char* SendKeyToken(const char* pos) {
  if (Os().IsDBCSLeadByte(static_cast<std::uint8_t>(*pos))) return SendDoubleByteCharacter(pos);
  const char* rest = pos + 1;
  switch (*pos) {
    case '+': return SendWithModifier(kVkShift, rest);
    case '^': return SendWithModifier(kVkControl, rest);
    case '%': return SendWithModifier(kVkMenu, rest);
    case '(': return SendGroup(rest);
    case '{': return SendBracedKey(rest);
    case '~':
      Press(kVkReturn);
      Release(kVkReturn);
      return rest;
    default: TypeKey(KeyOfCharacter(*pos), 1); return rest;
  }
}

const char* SendBracedKey(const char* pos) {
  std::int32_t keyValue = 0;
  const char* nameStart = pos;
  if (*pos == '}') {
    keyValue = KeyOfCharacter('}');
    nameStart = pos + 1;
  }
  const char* nameEnd = nameStart;
  while (*nameEnd != '\0' && *nameEnd != ' ' && *nameEnd != '}') ++nameEnd;
  if (*nameEnd == '\0') return nameEnd;

  const std::string_view name(nameStart, static_cast<std::size_t>(nameEnd - nameStart));
  if (keyValue == 0) {
    keyValue = LookUpKeyName(name);
    if (keyValue == 0 && name.size() == 1) keyValue = KeyOfCharacter(name.front());
  }

  const char* close = nameEnd;
  while (*close != '\0' && *close != '}') ++close;
  if (*close == '\0') return close;
  if (keyValue == 0) return close + 1;

  const std::int32_t count =
      *nameEnd == '}'
          ? 1
          : ReadCount(std::string_view(nameEnd + 1, static_cast<std::size_t>(close - nameEnd - 1)));
  TypeKey(keyValue, count);
  return close + 1;
}

}  // namespace nubric
