/*
 * Joins the two language tables into one string and packs it as groups of up to eight items behind
 * a flag byte. An item is a plain byte or a two-byte reference to text already packed, found by
 * trying every start within reach.
 */
#include "tools/text_packer.h"

#include <cstddef>

#include "language/packed_texts.h"

namespace nubric {

std::string InterleavedTexts() {
  const TextRow english = RowOf(kEnglishTexts);
  const TextRow japanese = RowOf(kJapaneseTexts);
  std::string texts;
  for (std::size_t field = 0; field < kTextCount; ++field) {
    texts.append(english[field]).push_back('\0');
    texts.append(japanese[field]).push_back('\0');
  }
  return texts;
}

namespace {

struct Copy {
  std::size_t back = 0;
  std::size_t length = 0;
};

Copy LongestCopy(std::string_view text, std::size_t at) {
  Copy best;
  const std::size_t first = at > kPackedReach ? at - kPackedReach : 0;
  for (std::size_t from = first; from < at; ++from) {
    std::size_t length = 0;
    // The match may run past at into the bytes it produces itself, so unpacking must copy byte by
    // byte, front to back.
    while (length < kPackedCopyMax && at + length < text.size() &&
           text[from + length] == text[at + length]) {
      ++length;
    }
    // On equal lengths the farthest start stays.
    if (length > best.length) best = {at - from, length};
  }
  return best;
}

}  // namespace

// Greedy with one step of look-ahead: a copy is put off by a byte when the copy from the next
// byte is longer.
std::vector<std::uint8_t> PackTexts(std::string_view unpacked) {
  std::vector<std::uint8_t> packed;
  std::size_t flagsAt = 0;
  int items = 8;
  for (std::size_t at = 0; at < unpacked.size();) {
    if (items == 8) {
      flagsAt = packed.size();
      packed.push_back(0);
      items = 0;
    }
    Copy copy = LongestCopy(unpacked, at);
    if (copy.length >= kPackedCopyMin && at + 1 < unpacked.size() &&
        LongestCopy(unpacked, at + 1).length > copy.length) {
      copy = {};
    }
    if (copy.length < kPackedCopyMin) {
      // A set bit marks a plain byte, lowest bit first.
      packed[flagsAt] |= static_cast<std::uint8_t>(1u << items);
      packed.push_back(static_cast<std::uint8_t>(unpacked[at]));
      ++at;
    } else {
      // Distance 300 is stored as 299 (0x12B): 0x2B, then 1 in the high four bits above the
      // length. This holds only distances up to 4096 and lengths up to kPackedCopyMin + 15.
      const std::size_t back = copy.back - 1;
      packed.push_back(static_cast<std::uint8_t>(back & 0xFF));
      packed.push_back(
          static_cast<std::uint8_t>((back >> 8) << 4 | (copy.length - kPackedCopyMin)));
      at += copy.length;
    }
    ++items;
  }
  return packed;
}

}  // namespace nubric
