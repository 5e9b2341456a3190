#include "keymap/key_map_text.h"

#include <gtest/gtest.h>

#include <string>

#include "key_map_dump.h"

namespace nubric::keymap {
namespace {

using namespace std::string_literals;

TEST(KeyMapText, EncodingByMarkOrContent) {
  const struct {
    const char* what;
    std::string bytes;
    TextForm form;
    std::string text;
  } cases[] = {
      {"empty", "", TextForm::Utf8, ""},
      {"ASCII", "[A]\r\nMute = a", TextForm::Utf8, "[A]\r\nMute = a"},
      {"UTF-8", "Mute = あ", TextForm::Utf8, "Mute = あ"},
      {"UTF-8 with a mark", "\xEF\xBB\xBFMute = あ", TextForm::Utf8, "Mute = あ"},
      {"a mark alone", "\xEF\xBB\xBF", TextForm::Utf8, ""},
      {"a second mark is text", "\xEF\xBB\xBF\xEF\xBB\xBF", TextForm::Utf8, "\uFEFF"},
      {"UTF-16 LE", "\xFF\xFEM\0=\0\x42\x30\r\0\n\0"s, TextForm::Utf8, "M=あ\r\n"},
      {"UTF-16 BE", "\xFE\xFF\0M\0=\x30\x42"s, TextForm::Utf8, "M=あ"},
      {"UTF-16 LE surrogate pair", "\xFF\xFE\x42\xD8\xB7\xDF"s, TextForm::Utf8, "𠮷"},
      {"UTF-16 unpaired surrogates", "\xFF\xFE\x42\xD8\x61\0\xB7\xDF"s, TextForm::Utf8,
       "\uFFFDa\uFFFD"},
      {"UTF-16 with an odd last byte", "\xFF\xFE\x61\0\x62"s, TextForm::Utf8, "a\uFFFD"},
      {"Shift-JIS", "Mute = \x82\xA0", TextForm::Ansi, "Mute = \x82\xA0"},
      {"Shift-JIS that would be a UTF-8 lead byte", "\xE3\x81", TextForm::Ansi, "\xE3\x81"},
      {"overlong UTF-8 is no UTF-8", "\xC0\xAF", TextForm::Ansi, "\xC0\xAF"},
      {"an encoded surrogate is no UTF-8", "\xED\xA0\x80", TextForm::Ansi, "\xED\xA0\x80"},
      {"past U+10FFFF is no UTF-8", "\xF4\x90\x80\x80", TextForm::Ansi, "\xF4\x90\x80\x80"},
      {"the largest code point is UTF-8", "\xF4\x8F\xBF\xBF", TextForm::Utf8, "\xF4\x8F\xBF\xBF"},
      // After the mark, each longest start of a sequence becomes one U+FFFD.
      {"ill-formed UTF-8 after a mark",
       "\xEF\xBB\xBF"
       "a\xE3\x81z\xF0\x80\xFF",
       TextForm::Utf8, "a\uFFFDz\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyMapText decoded = DecodeKeyMapFile(c.bytes);
    EXPECT_EQ(decoded.form, c.form);
    EXPECT_EQ(Escaped(decoded.text.View()), Escaped(c.text));
    // Written again in its encoding, a text read without U+FFFD is the file's bytes.
    const FileEncoding encoding = EncodingOf(c.bytes);
    EXPECT_EQ(FormOf(encoding), c.form);
    const bool wellFormed = c.text.find("\uFFFD") == std::string::npos;
    EXPECT_EQ(EncodeKeyMapFile(decoded.text.View(), encoding).View() == c.bytes, wellFormed);
  }
}

}  // namespace
}  // namespace nubric::keymap
