/*
 * Reads a repeat count in three steps: leading spaces are dropped, a prefix picks hexadecimal or
 * decimal, and one reader must then accept every character that remains. Anything left over, even
 * a trailing blank as in "3 ", makes the whole count 0, which taps no key. Both readers add up in
 * 64 bits and check the range after each digit, so a long run of digits cannot overflow.
 */
#include "keystring/repeat_count.h"

namespace nubric {
namespace {

int HexDigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// The 32 bits of the number are taken as a signed value: "$FFFFFFFF" is -1.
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

// text must not be empty, because front() is read at once; ReadRepeatCount has checked that.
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
  // 2147483648 passes the loop only for this line: "-2147483648" is kept, the same digits without
  // the minus give 0.
  if (negative) return static_cast<std::int32_t>(-magnitude);
  return magnitude == kLimit ? 0 : static_cast<std::int32_t>(magnitude);
}

}  // namespace

std::int32_t ReadRepeatCount(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty()) return 0;
  if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
    text.remove_prefix(1);
    return ReadHexCount(text);
  }
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    return ReadHexCount(text);
  }
  return ReadDecimalCount(text);
}

}  // namespace nubric
