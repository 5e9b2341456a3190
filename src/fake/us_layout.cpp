/*
 * Answers keyboard and code page questions for the fakes from fixed tables and ranges, so that a
 * test does not depend on the machine's own layout. One function turns a character into a
 * virtual-key code with its Shift bit, another turns a virtual-key code into a scan code, and a
 * third classifies a byte. They share no state and can be called in any order.
 */
#include "fake/us_layout.h"

namespace nubric {

// The low byte is the virtual-key code and bit 8 says that Shift is needed: 'a' gives 0x41, 'A'
// gives 0x141.
std::int16_t UsLayoutVkKeyScan(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  constexpr std::int16_t kShift = 0x100;
  if (c >= 'a' && c <= 'z') return static_cast<std::int16_t>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return static_cast<std::int16_t>(kShift | c);
  if (c >= '0' && c <= '9') return static_cast<std::int16_t>(c);
  static constexpr struct {
    char plain, shifted;
    std::int16_t vk;
  } kPunctuation[] = {
      {'`', '~', 0xC0}, {'-', '_', 0xBD},  {'=', '+', 0xBB}, {'[', '{', 0xDB},
      {']', '}', 0xDD}, {'\\', '|', 0xDC}, {';', ':', 0xBA}, {'\'', '"', 0xDE},
      {',', '<', 0xBC}, {'.', '>', 0xBE},  {'/', '?', 0xBF},
  };
  // Both characters of a key give one code and differ in the Shift bit: ';' gives 0xBA, ':' gives
  // 0x1BA.
  for (const auto& p : kPunctuation) {
    if (ch == p.plain) return p.vk;
    if (ch == p.shifted) return static_cast<std::int16_t>(kShift | p.vk);
  }
  // The index is the digit whose key carries the character: '@' is at index 2 and gives 0x132. The
  // loop ends before the terminating zero, so a NUL character still gives -1.
  static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
  for (int digit = 0; digit < 10; ++digit) {
    if (ch == kShiftedDigits[digit]) return static_cast<std::int16_t>(kShift | ('0' + digit));
  }
  if (ch == ' ') return 0x20;
  return -1;
}

std::uint8_t UsLayoutScanCode(std::uint8_t vk) {
  if (vk >= 'A' && vk <= 'Z') {
    static constexpr std::uint8_t kLetters[] = {
        0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
        0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    return kLetters[vk - 'A'];
  }
  // '9' gives 0x0A; '0' lies after it on the keyboard, not before '1', and has its own case.
  if (vk >= '1' && vk <= '9') return static_cast<std::uint8_t>(0x02 + (vk - '1'));
  // F1 to F10 run without a gap, up to 0x44; F11 and F12 are not in the run and give 0.
  if (vk >= 0x70 && vk <= 0x79) return static_cast<std::uint8_t>(0x3B + (vk - 0x70));
  switch (vk) {
    case '0': return 0x0B;
    case 0x08: return 0x0E;  // Backspace
    case 0x09: return 0x0F;  // Tab
    case 0x0D: return 0x1C;  // Enter
    case 0x10: return 0x2A;  // Shift
    case 0x11: return 0x1D;  // Ctrl
    case 0x12: return 0x38;  // Alt
    case 0x14: return 0x3A;  // Caps Lock
    case 0x1B: return 0x01;  // Esc
    case 0x20: return 0x39;  // Space
    case 0x21: return 0x49;  // Page Up
    case 0x22: return 0x51;  // Page Down
    case 0x23: return 0x4F;  // End
    case 0x24: return 0x47;  // Home
    case 0x25: return 0x4B;  // Left
    case 0x26: return 0x48;  // Up
    case 0x27: return 0x4D;  // Right
    case 0x28: return 0x50;  // Down
    case 0x2D: return 0x52;  // Insert
    case 0x2E: return 0x53;  // Delete
    case 0x90: return 0x45;  // Num Lock
    case 0x91: return 0x46;  // Scroll Lock
    case 0xBA: return 0x27;
    case 0xBB: return 0x0D;
    case 0xBC: return 0x33;
    case 0xBD: return 0x0C;
    case 0xBE: return 0x34;
    case 0xBF: return 0x35;
    case 0xC0: return 0x29;
    case 0xDB: return 0x1A;
    case 0xDC: return 0x2B;
    case 0xDD: return 0x1B;
    case 0xDE: return 0x28;
    default: return 0;
  }
}

bool Cp932IsLeadByte(std::uint8_t byte) {
  // The gap between the ranges holds the single-byte half-width katakana, 0xA1-0xDF.
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace nubric
