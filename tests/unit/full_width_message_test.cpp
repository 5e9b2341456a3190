// What the message box says of a character typed with the Japanese input method on, in each
// place it can stand, to a Japanese and to an English user.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fake/fake_ansi_code_page.h"
#include "keymap/key_map_parser.h"
#include "keymap/key_map_start_check.h"

namespace nubric::keymap {
namespace {

constexpr std::string_view kPath = R"(C:\Users\山田\AppData\Roaming\NUBRIC\nubric.ini)";

std::string Message(std::string_view file, bool applied, const Texts& texts) {
  const KeyMapReading reading = ReadKeyMap(file, FakeAnsiCodePage{});
  return std::string(ProblemsMessage(kPath, reading.problems, applied, texts).View());
}

TEST(FullWidthMessage, NamesTheCharacterAndSaysWhatIsUsedInstead) {
  const std::string path(kPath);
  const struct {
    const char* what;
    const char* file;
    const Texts& texts;
    std::string problem;  // from the problem's line on
  } cases[] = {
      {"a value, at start", "[Default]\nVolumeUp = ＾ｚ\n", kJapaneseTexts,
       path +
           " の 2 行目:\n    VolumeUp = ＾ｚ\n「＾」は全角文字です。日本語入力をオフにして、半角で"
           "書いてください。\n[Default] の VolumeUp には、代わりに組み込みのキー（{UP}）を使"
           "います。\n"},
      {"a line", "[Default]\nMute ＝ {UP}\n", kJapaneseTexts,
       path + " の 2 行目:\n    Mute ＝ {UP}\n「＝」は全角文字です。日本語入力をオフにして、半角で"
              "書いてください。\nこの行は無視します。\n"},
      {"a section line", "［Default］\n", kJapaneseTexts,
       path + " の 1 行目:\n    ［Default］\n「［」は全角文字です。日本語入力をオフにして、半角で"
              "書いてください。\nこのセクションの行は無視します。\n"},
      {"a value, in English", "[A]\nButton255 = ｚ\n", kEnglishTexts,
       path + ", line 2:\n    Button255 = ｚ\n\"ｚ\" is a full-width character: write it "
              "half-width, with the Japanese input method off.\nButton255 in [A] sends its "
              "built-in keys instead: ^c\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string message = Message(c.file, true, c.texts);
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
  }
}

// A save that is not applied says only what is wrong.
TEST(FullWidthMessage, ASaveNotAppliedSaysWhatIsWrong) {
  EXPECT_EQ(Message("[Default]\nVolumeUp = ＾ｚ\n", false, kJapaneseTexts),
            "キー割り当てファイルに問題があります。問題のないファイルが保存されるまで、前のキーを"
            "そのまま使います。\n\n" +
                std::string(kPath) +
                " の 2 行目:\n    VolumeUp = ＾ｚ\n「＾」は全角文字です。日本語入力をオフにし"
                "て、半角で書いてください。\n");
}

}  // namespace
}  // namespace nubric::keymap
