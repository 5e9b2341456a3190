#include "keymap/check_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "fake/fake_keyboard.h"

namespace nubric::keymap {
namespace {

// Every byte twice, on a layout with keys for some bytes, none for others (q, the bytes above
// 0x7E) and AltGr and Hankaku shift states: each answer is the layout's, and the layout was asked
// once per byte.
TEST(CheckLayout, AnswersAsTheLayoutDoesAndAsksItOncePerByte) {
  std::array<int, 256> keyAsked{};
  std::array<int, 256> leadAsked{};
  FakeKeyboard layout;
  layout.layout = [&keyAsked](char ch) -> std::int16_t {
    ++keyAsked[static_cast<std::uint8_t>(ch)];
    if (ch == 'q') return -1;
    if (ch == '@') return 0x0651;  // AltGr+Q
    if (ch == '#') return 0x0841;  // Hankaku and A
    return UsLayoutVkKeyScan(ch);
  };
  layout.leadByte = [&leadAsked](std::uint8_t byte) {
    ++leadAsked[byte];
    return Cp932IsLeadByte(byte);
  };
  CheckLayout answers(layout);

  for (int round = 0; round < 2; ++round) {
    for (int byte = 0; byte < 256; ++byte) {
      const char ch = static_cast<char>(byte);
      const std::optional<CharacterKey> expected = layout.KeyOfCharacter(ch);
      const std::optional<CharacterKey> got = answers.KeyOfCharacter(ch);
      ASSERT_EQ(got.has_value(), expected.has_value()) << "byte " << byte << ", round " << round;
      if (expected) {
        EXPECT_EQ(got->vk, expected->vk) << "byte " << byte;
        EXPECT_EQ(got->shiftState, expected->shiftState) << "byte " << byte;
      }
      const auto lead = static_cast<std::uint8_t>(byte);
      EXPECT_EQ(answers.IsLeadByte(lead), Cp932IsLeadByte(lead)) << "byte " << byte;
    }
  }
  for (int byte = 0; byte < 256; ++byte) {
    // Once by the check's layout, and once a round by the test's own comparison.
    EXPECT_EQ(keyAsked[byte], 1 + 2) << "byte " << byte;
    EXPECT_EQ(leadAsked[byte], 1) << "byte " << byte;
  }
}

}  // namespace
}  // namespace nubric::keymap
