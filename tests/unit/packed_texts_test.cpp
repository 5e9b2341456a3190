// The exe's texts are packed at build time and unpacked at start: each table must come back
// whole, text for text, and the packing must hold for what the tables may come to hold.
#include "language/packed_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/text_packer.h"

namespace nubric {
namespace {

// The buffer is filled with a byte other than zero so that a place the unpacking leaves out shows
// as a difference. UnpackTexts is told only the unpacked size, which the caller must therefore
// know.
std::string RoundTrip(const std::string& unpacked) {
  const std::vector<std::uint8_t> packed = PackTexts(unpacked);
  std::string back(unpacked.size(), '\xCC');
  UnpackTexts(packed.data(), back.data(), back.size());
  return back;
}

TEST(PackedTexts, EachTableComesBackTextForText) {
  const std::string unpacked = InterleavedTexts();
  const std::vector<std::uint8_t> packed = PackTexts(unpacked);
  // The packed form must stay below 60 percent: 1000 bytes of texts have to pack into fewer than
  // 600.
  EXPECT_LT(packed.size(), unpacked.size() * 6 / 10) << "the packing no longer pays";
  std::string back(unpacked.size(), '\0');
  UnpackTexts(packed.data(), back.data(), back.size());
  for (const Language language : {Language::English, Language::Japanese}) {
    const TextRow expected = RowOf(TextsFor(language));
    const TextRow got = RowOf(UnpackedTexts(back.data(), language));
    for (std::size_t field = 0; field < kTextCount; ++field) {
      EXPECT_STREQ(got[field], expected[field]) << "field " << field;
    }
  }
}

TEST(PackedTexts, PackingHoldsAtItsLimits) {
  // In the reach case the second run of digits starts exactly kPackedReach bytes after the first,
  // 10 digits plus kPackedReach - 10 dots. The third starts kPackedReach + 11 bytes after the
  // second.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"one byte", "x"},
      {"a run copied from one byte back", std::string(100, 'a')},
      {"copies of exactly the longest length",
       std::string(kPackedCopyMax, 'q') + "|" + std::string(kPackedCopyMax, 'q')},
      {"a repeat just within reach and one just beyond",
       "0123456789" + std::string(kPackedReach - 10, '.') + "0123456789" +
           std::string(kPackedReach + 1, ',') + "0123456789"},
      {"every byte value",
       [] {
         // The first 256 bytes hold no repeat at all; the second 256 repeat them as a whole.
         std::string all;
         for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
         return all + all;
       }()},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(RoundTrip(test.text), test.text) << test.what;
  }
}

}  // namespace
}  // namespace nubric
