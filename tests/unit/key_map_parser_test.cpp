#include "keymap/key_map_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "fake/fake_ansi_code_page.h"
#include "key_map_dump.h"
#include "keymap/unicode_text.h"

namespace nubric::keymap {
namespace {

using namespace std::string_literals;

struct Case {
  const char* what;
  // A std::string because some files hold NUL bytes. Their literals carry the s suffix, without
  // which the text would end at the first NUL.
  std::string file;
  std::string reading;  // Dump() of the result
};

// Takes the two ends of an array, so tables of different lengths can share it. After a mismatch
// the remaining cases still run, and the trace names the case that failed.
void ExpectReadings(const Case* begin, const Case* end) {
  const FakeAnsiCodePage codePage;
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->what);
    EXPECT_EQ(Dump(ReadKeyMap(c->file, codePage)), c->reading);
  }
}

TEST(KeyMapParser, SectionsAndEntries) {
  const Case cases[] = {
      {"every mode and button",
       "; without -A or -B\n"
       "[Default]\n"
       "VolumeDown = {PGDN}\n"
       "VolumeUp   = {PGUP}\n"
       "Mute       = {DOWN 5}\n"
       "Button255  = {BS}\n"
       "; option -A (and [B] for option -B)\n"
       "[A]\n"
       "Button255  = ^z\n"
       "[B]\n"
       "Mute = ^(ac)\n",
       "[Default] VolumeDown = {PGDN}  (line 3)\n"
       "[Default] VolumeUp = {PGUP}  (line 4)\n"
       "[Default] Mute = {DOWN 5}  (line 5)\n"
       "[Default] Button255 = {BS}  (line 6)\n"
       "[A] Button255 = ^z  (line 9)\n"
       "[B] Mute = ^(ac)  (line 11)\n"},
      {"an empty file gives no entry", "", ""},
      {"comments and blank lines alone give no entry", "; a\n# b\n\n   \n\t\n", ""},
      {"names in any letter case", "[default]\nvolumedown = a\n[a]\nMUTE = b\n[b]\nbutton255 = c\n",
       "[Default] VolumeDown = a  (line 2)\n[A] Mute = b  (line 4)\n[B] Button255 = c  (line 6)\n"},
      {"blanks around names, values and section names are dropped",
       "  [ A ]\t\n\t Mute \t=\t +{RIGHT} \t\n VolumeUp=x",
       "[A] VolumeUp = x  (line 3)\n[A] Mute = +{RIGHT}  (line 2)\n"},
      {"blanks inside a value stay", "[A]\nMute = a  b\n", "[A] Mute = a  b  (line 2)\n"},
      {"an empty value sends nothing but takes the button", "[A]\nMute =\nVolumeUp=  \n",
       "[A] VolumeUp =   (line 3)\n[A] Mute =   (line 2)\n"},
      {"comment lines, also indented, inside a section", "[A]\n  ; Mute = a\n\t# Mute = b\n", ""},
      {"a comment sign inside a value is part of the keys", "[A]\nMute = a ; b\nVolumeUp = #\n",
       "[A] VolumeUp = #  (line 3)\n[A] Mute = a ; b  (line 2)\n"},
      {"the first = ends the name", "[A]\nMute = a=b\n", "[A] Mute = a=b  (line 2)\n"},
      {"a section given twice goes on", "[A]\nMute = a\n[B]\nMute = b\n[A]\nVolumeUp = c\n",
       "[A] VolumeUp = c  (line 6)\n[A] Mute = a  (line 2)\n[B] Mute = b  (line 4)\n"},
  };
  ExpectReadings(std::begin(cases), std::end(cases));
}

TEST(KeyMapParser, LinesThatCannotBeUsed) {
  // As long as keys may be. The case that adds one b expects 257 bytes, which fixes the limit at
  // 256.
  const std::string longKeys(kMaxKeyStringBytes, 'a');
  const Case cases[] = {
      {"an entry before any section", "Mute = a\n[A]\nMute = b\n",
       "[A] Mute = b  (line 3)\nline 1: entry before any section\n"},
      {"an unknown section and its lines, good or bad, are ignored up to the next section",
       "[C]\nMute = a\nnonsense\n[A]\nMute = b\n",
       "[A] Mute = b  (line 5)\nline 1: unknown section \"C\"\n"},
      {"an empty section name", "[]\nMute = a\n", "line 1: unknown section \"\"\n"},
      {"a section line without ] at its end: the lines up to the next section are ignored",
       "[A\nMute = a\n[B]\nMute = b\n[\n",
       "[B] Mute = b  (line 4)\nline 1: unclosed section\nline 5: unclosed section\n"},
      {"text after ]", "[A] ; mode A\nMute = a\n", "line 1: unclosed section\n"},
      {"a line without =, or with nothing before it", "[A]\nMute\n= a\n  =\n",
       "line 2: not an entry\nline 3: not an entry\nline 4: not an entry\n"},
      {"unknown names", "[A]\nVolumeDwn = a\nButton 255 = b\nButton254 = c\n",
       "line 2: unknown button \"VolumeDwn\"\nline 3: unknown button \"Button 255\"\n"
       "line 4: unknown button \"Button254\"\n"},
      {"a name given twice in one section: the first counts", "[A]\nMute = a\nmute = b\n",
       "[A] Mute = a  (line 2)\nline 3: [A] Mute again, line 2 counts\n"},
      {"a name given twice in a section that is given twice",
       "[A]\nMute = a\n[B]\nMute = b\n[a]\nMute = c\n",
       "[A] Mute = a  (line 2)\n[B] Mute = b  (line 4)\nline 6: [A] Mute again, line 2 counts\n"},
      {"the first line counts even when its keys are refused: the built-in ones are sent",
       "[A]\nMute = a\0b\nMute = c\n"s,
       "line 2: [A] Mute has a NUL\nline 3: [A] Mute again, line 2 counts\n"},
      {"keys of the longest length", "[A]\nMute = " + longKeys + "\n",
       "[A] Mute = " + longKeys + "  (line 2)\n"},
      {"keys one byte longer", "[A]\nMute = " + longKeys + "b\n",
       "line 2: [A] Mute is 257 bytes\n"},
      {"every line reported, the good ones used",
       "Mute = x\n[A]\nbad\nVolumeUp = u\nFoo = f\n[Z]\nMute = z\n[B]\nMute = m\n",
       "[A] VolumeUp = u  (line 4)\n[B] Mute = m  (line 9)\n"
       "line 1: entry before any section\nline 3: not an entry\nline 5: unknown button \"Foo\"\n"
       "line 6: unknown section \"Z\"\n"},
  };
  ExpectReadings(std::begin(cases), std::end(cases));
}

TEST(KeyMapParser, LineEnds) {
  const Case cases[] = {
      {"LF", "[A]\n\nbad\nMute = a\n", "[A] Mute = a  (line 4)\nline 3: not an entry\n"},
      {"CR LF", "[A]\r\n\r\nbad\r\nMute = a\r\n", "[A] Mute = a  (line 4)\nline 3: not an entry\n"},
      {"CR", "[A]\r\rbad\rMute = a\r", "[A] Mute = a  (line 4)\nline 3: not an entry\n"},
      {"mixed; the last line without an end", "[A]\r\n\rbad\nMute = a",
       "[A] Mute = a  (line 4)\nline 3: not an entry\n"},
      {"CR CR LF is two line ends, LF CR too", "[A]\r\r\nbad\n\rMute = a\n",
       "[A] Mute = a  (line 5)\nline 3: not an entry\n"},
  };
  ExpectReadings(std::begin(cases), std::end(cases));
}

// "あ" is 82 A0 in the code page, "表" 95 5C (a trail byte "\"), "ー" 81 5B (a trail byte "[").
TEST(KeyMapParser, Encodings) {
  // One result for all encodings: whatever the file is written in, the keys end up as code page
  // bytes, which Dump shows escaped.
  const std::string expected = "[A] Button255 = ^z\\x82\\xA0  (line 2)\n";
  // In the UTF-16 literals \000 is written out before a 5, since \05 would be read as a single
  // octal escape; for the same reason the literal is split before the 2. あ is U+3042, so its bytes
  // are 42 30 in little-endian order and 30 42 in big-endian order.
  const Case cases[] = {
      {"UTF-8", "[A]\r\nButton255 = ^zあ\r\n", expected},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[A]\r\nButton255 = ^zあ\r\n", expected},
      {"UTF-16 LE with a byte-order mark",
       "\xFF\xFE[\0A\0]\0\r\0\n\0B\0u\0t\0t\0o\0n\0"
       "2\0005\0005\0 \0=\0 \0^\0z\0\x42\x30\r\0\n\0"s,
       expected},
      {"UTF-16 BE with a byte-order mark",
       "\xFE\xFF\0[\0A\0]\0\r\0\n\0B\0u\0t\0t\0o\0n\0"
       "2\0005\0005\0 \0=\0 \0^\0z\x30\x42\0\r\0\n"s,
       expected},
      {"Shift-JIS: the bytes as they are", "[A]\r\nButton255 = ^z\x82\xA0\r\n", expected},
      {"Shift-JIS trail bytes \\ and [ inside keys", "[A]\nMute = \x95\x5C\nButton255 = \x81\x5B\n",
       "[A] Mute = \\x95\\  (line 2)\n[A] Button255 = \\x81[  (line 3)\n"},
      {"UTF-8 longer than the limit but short enough in the code page",
       "[A]\nMute = " +
           [] {
             // Each あ takes 3 bytes in UTF-8 and 2 in the code page: 384 bytes in the file, but
             // exactly the 256 allowed once converted. The limit therefore has to be checked after
             // the conversion.
             std::string keys;
             for (int i = 0; i < 128; ++i) keys += "あ";
             return keys;
           }() +
           "\n",
       "[A] Mute = " +
           [] {
             std::string keys;
             // The doubled backslashes add the eight visible characters that Escaped prints for
             // one あ, not its two bytes.
             for (int i = 0; i < 128; ++i) keys += "\\x82\\xA0";
             return keys;
           }() +
           "  (line 2)\n"},
      {"a character the code page does not have", "[A]\nMute = +é\n",
       "line 2: [A] Mute has U+00E9\n"},
      {"a character outside the basic plane", "[A]\nMute = a𠮷\n",
       "line 2: [A] Mute has U+20BB7\n"},
      {"ill-formed UTF-8 after a UTF-8 mark is U+FFFD", "\xEF\xBB\xBF[A]\nMute = \xFF\n",
       "line 2: [A] Mute has U+FFFD\n"},
      {"UTF-16 without a byte-order mark fails at its first line", "[\0A\0]\0\n\0M\0=\0a\0"s,
       "line 1: unclosed section\n"},
  };
  // In the last case the first line ends with the NUL that follows ], so it does not count as
  // closed, and the rest is ignored with it.
  ExpectReadings(std::begin(cases), std::end(cases));
}

// The same text in the code page, through the stand-in's codes: a file saved as Shift-JIS.
std::string InCodePage(std::string_view utf8) {
  const FakeAnsiCodePage codePage;
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Character character = ReadUtf8(utf8, pos);
    out += codePage.Encode(character.codePoint).View();
    pos += character.length;
  }
  return out;
}

// What the Japanese input method types: the ideographic space is a blank where spaces are, and a
// full-width form of an ASCII character the file can only have meant half-width is reported on
// its line, and not applied. Each case is read as UTF-8 and as Shift-JIS.
TEST(KeyMapParser, WhatTheInputMethodTypes) {
  const Case cases[] = {
      {"U+3000 around names, = and values", "[A]\n\u3000Mute\u3000=\u3000{HOME}\u3000\n",
       "[A] Mute = {HOME}  (line 2)\n"},
      {"U+3000 around a section name and its brackets", "\u3000[\u3000A\u3000]\u3000\nMute = a\n",
       "[A] Mute = a  (line 2)\n"},
      {"U+3000 mixed with spaces and tabs", "[A]\n \u3000\tMute \u3000= \t\u3000a \u3000\n",
       "[A] Mute = a  (line 2)\n"},
      {"a value of U+3000 alone is empty", "[A]\nMute =\u3000\u3000\n", "[A] Mute =   (line 2)\n"},
      {"a line of U+3000 alone is blank", "[A]\n\u3000\u3000\nMute = a\n",
       "[A] Mute = a  (line 3)\n"},
      {"U+3000 inside a value is typed", "[A]\nMute = a\u3000b\n",
       "[A] Mute = a\\x81@b  (line 2)\n"},
      {"^ and z typed full-width", "[A]\nMute = ＾ｚ\n",
       "line 2: full-width U+FF3E in the keys of [A] Mute\n"},
      {"a full-width letter after what is in order", "[A]\nMute = {HOME}ｚ\n",
       "line 2: full-width U+FF5A in the keys of [A] Mute\n"},
      {"in a program's section", "[reader.exe]\nVolumeUp = ％{F4}\n",
       "line 2: full-width U+FF05 in the keys of [reader.exe] VolumeUp\n"},
      {"the reported line still counts as the button's first", "[A]\nMute = ＋a\nMute = +a\n",
       "line 2: full-width U+FF0B in the keys of [A] Mute\nline 3: [A] Mute again, line 2 "
       "counts\n"},
      {"a full-width = in a line without =", "[A]\nMute ＝ {UP}\n",
       "line 2: full-width U+FF1D in the line\n"},
      {"a full-width letter in a button's name", "[A]\nButton255Ａ = a\n",
       "line 2: full-width U+FF21 in the line\n"},
      {"full-width comment signs", "[A]\n＃ comment\n；Mute = a\n",
       "line 2: full-width U+FF03 in the line\nline 3: full-width U+FF1B in the line\n"},
      {"full-width brackets: the lines up to the next section are ignored, not given to the last",
       "[A]\nMute = a\n［Default］\nMute = b\n[B]\nMute = c\n",
       "[A] Mute = a  (line 2)\n[B] Mute = c  (line 6)\n"
       "line 3: full-width U+FF3B in the section line\n"},
      {"one full-width bracket", "[Default］\nMute = a\n［A]\nMute = b\n",
       "line 1: full-width U+FF3D in the section line\nline 3: full-width U+FF3B in the section "
       "line\n"},
      {"a full-width letter as a mode's name", "[Ａ]\nMute = a\n",
       "line 1: full-width U+FF21 in the section line\n"},
      {"a program's name may be any file's", "[Ａ.exe]\nMute = a\n",
       "[Ａ.exe] Mute = a  (line 2)\n"},
      {"full-width characters that are meant are typed", "[A]\nMute = あ漢！：；［］＃＝\n",
       "[A] Mute = \\x82\\xA0\\x8A\\xBF\\x81I\\x81F\\x81G\\x81m\\x81n\\x81\\x94\\x81\\x81  (line "
       "2)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Case inCodePage{c.what, InCodePage(c.file), c.reading};
    ExpectReadings(&c, &c + 1);
    ExpectReadings(&inCodePage, &inCodePage + 1);
  }
}

// Every sign of the key-string language and the letters and digits, typed full-width.
TEST(KeyMapParser, FullWidthSignsLettersAndDigitsInAValue) {
  const FakeAnsiCodePage codePage;
  const struct {
    const char* character;
    char32_t codePoint;
  } cases[] = {{"＋", 0xFF0B}, {"＾", 0xFF3E}, {"％", 0xFF05}, {"～", 0xFF5E}, {"（", 0xFF08},
               {"）", 0xFF09}, {"｛", 0xFF5B}, {"｝", 0xFF5D}, {"ａ", 0xFF41}, {"ｚ", 0xFF5A},
               {"Ａ", 0xFF21}, {"Ｚ", 0xFF3A}, {"０", 0xFF10}, {"９", 0xFF19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.character);
    const KeyMapReading reading =
        ReadKeyMap("[Default]\nVolumeUp = x" + std::string(c.character) + "\n", codePage);
    ASSERT_EQ(reading.problems.Count(), 1u);
    const KeyMapProblem& problem = reading.problems.Kept()[0];
    EXPECT_EQ(problem.kind, ProblemKind::FullWidthInKeys);
    EXPECT_EQ(problem.character, c.codePoint);
    EXPECT_EQ(problem.line, 2u);
    EXPECT_EQ(reading.table.EntryInForce(RemapMode::Default, Button::VolumeUp, kNoProgram),
              nullptr);
  }
}

// The limit counts characters, not bytes: 79 x and one あ are 80 characters in 82 bytes of UTF-8
// and stay whole, while one character more is replaced by the ellipsis. A tab is kept as it is,
// unlike the other control characters here.
TEST(KeyMapParser, LinesAsMessagesShowThem) {
  const FakeAnsiCodePage codePage;
  const struct {
    const char* what;
    std::string file;
    std::string lineText;
  } cases[] = {
      {"as written, blanks included", "\t Foo =  a \n", "\t Foo =  a "},
      {"UTF-8", "[A]\nあ = 表\n", "あ = 表"},
      {"Shift-JIS through the code page", "[A]\n\x82\xA0 = \x95\x5C\n", "あ = 表"},
      {"control characters as U+FFFD", "[A]\nFoo\x01=\x7F\0\n"s, "Foo\uFFFD=\uFFFD\uFFFD"},
      {"cut after 80 characters", "[A]\n" + std::string(79, 'x') + "あい\n",
       std::string(79, 'x') + "あ…"},
      {"80 characters are not cut", "[A]\n" + std::string(79, 'x') + "あ\n",
       std::string(79, 'x') + "あ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyMapReading reading = ReadKeyMap(c.file, codePage);
    // ASSERT, because the next line reads the first kept problem and must not run when there is
    // none.
    ASSERT_EQ(reading.problems.Count(), 1u);
    EXPECT_EQ(reading.problems.Kept()[0].lineText.View(), c.lineText);
  }
}

// A name is shown as UTF-8 whatever the file's encoding: the bytes 82 A0 come back as あ. A
// section's name is held without its brackets.
TEST(KeyMapParser, NamesAsMessagesShowThem) {
  const FakeAnsiCodePage codePage;
  const struct {
    const char* file;
    const char* name;
  } cases[] = {{"[A]\n\x82\xA0 = a\n", "あ"}, {"[表]\n", "表"}};
  for (const auto& c : cases) {
    const KeyMapReading reading = ReadKeyMap(c.file, codePage);
    ASSERT_EQ(reading.problems.Count(), 1u);
    EXPECT_EQ(reading.problems.Kept()[0].name.View(), c.name);
  }
}

// An entry that fails the dry run turns into a problem that quotes its line, so the table has to
// keep that text, converted and with its outer blanks but without the CR LF.
TEST(KeyMapParser, AnEntryKeepsItsLineForTheDryRun) {
  const FakeAnsiCodePage codePage;
  const KeyMapReading reading = ReadKeyMap("[A]\r\n  Mute = \x82\xA0  \r\n", codePage);
  const KeyEntry& entry = reading.table.Entry({RemapMode::OptionA, Button::Mute});
  EXPECT_EQ(entry.line, 2u);
  EXPECT_EQ(entry.lineText.View(), "  Mute = あ  ");
}

// Without a file, or with one that gives nothing, every button sends its built-in keys.
TEST(KeyMapParser, WhatIsNotGivenIsBuiltIn) {
  const FakeAnsiCodePage codePage;
  const KeyTable noFile;
  // The empty [A] shows that sections do not fall back on each other: Mute is given in [Default],
  // yet in mode A it still sends the built-in keys.
  const KeyMapReading onlyDefault = ReadKeyMap("[Default]\nMute = m\n[A]\n", codePage);
  for (const RemapMode mode : kRemapModes) {
    for (const Button button : kButtons) {
      const KeyAction& builtIn = KeyTable::BuiltInAction(mode, button);
      EXPECT_EQ(noFile.EntryInForce(mode, button, kNoProgram), nullptr);
      // keys is a C string, so its characters are compared; EXPECT_EQ would compare the pointers.
      EXPECT_STREQ(noFile.Action(mode, button, kNoProgram).keys, builtIn.keys);
      EXPECT_EQ(noFile.Action(mode, button, kNoProgram).sends, builtIn.sends);
      const KeyAction given = onlyDefault.table.Action(mode, button, kNoProgram);
      if (mode == RemapMode::Default && button == Button::Mute) {
        EXPECT_STREQ(given.keys, "m");
        // Keys from a file go out once. The built-in Mute of [Default] is {DOWN} 5 times, so a 1
        // here shows that the count is not carried over from it.
        EXPECT_EQ(given.sends, 1);
      } else {
        EXPECT_EQ(onlyDefault.table.EntryInForce(mode, button, kNoProgram), nullptr);
        EXPECT_STREQ(given.keys, builtIn.keys);
        EXPECT_EQ(given.sends, builtIn.sends);
      }
    }
  }
}

// The reader's account of each line, with the pieces of the text it points at.
class LineAccount final : public KeyMapLines {
 public:
  explicit LineAccount(std::string_view text) : text_(text) {}
  std::string account;

  void Line(const KeyMapLine& line) override {
    const auto piece = [&](std::size_t begin, std::size_t end) {
      return "\"" + Escaped(text_.substr(begin, end - begin)) + "\"";
    };
    account += std::to_string(line.number) + " ";
    switch (line.kind) {
      case KeyMapLineKind::Aside: account += "aside " + piece(line.begin, line.end); break;
      case KeyMapLineKind::Other: account += "other " + piece(line.begin, line.end); break;
      case KeyMapLineKind::Section:
        account += "section " + piece(line.begin, line.end) +
                   (line.inForce
                        ? " of " + std::string(line.name.program == kNoProgram
                                                   ? SectionName(line.name.mode)
                                                   : "program " + std::to_string(line.name.program))
                        : " ignored");
        break;
      case KeyMapLineKind::Entry:
        account += "entry " + Named(line.name, "a program") +
                   (line.counts ? " first " : " again ") + piece(line.begin, line.assignEnd) +
                   piece(line.assignEnd, line.valueBegin) + piece(line.valueBegin, line.valueEnd) +
                   piece(line.valueEnd, line.end);
        break;
    }
    account += " " + piece(line.end, line.next) + "\n";
  }

 private:
  std::string_view text_;
};

TEST(KeyMapParser, WhereEachLineIsAndWhatItGives) {
  const struct {
    const char* what;
    std::string file;
    std::string account;
  } cases[] = {
      {"each kind of line, with each line end",
       "; c\r\n[Default]\nMute = {UP} \r  VolumeUp\t=\r\nmute=x\n[C]\nMute = y\n[reader.exe]\nFoo "
       "= z\n"
       "junk",
       "1 aside \"; c\" \"\\x0D\\x0A\"\n"
       "2 section \"[Default]\" of Default \"\\x0A\"\n"
       "3 entry [Default] Mute first \"Mute =\"\" \"\"{UP}\"\" \" \"\\x0D\"\n"
       "4 entry [Default] VolumeUp first \"  VolumeUp\\x09=\"\"\"\"\"\"\" \"\\x0D\\x0A\"\n"
       "5 entry [Default] Mute again \"mute=\"\"\"\"x\"\"\" \"\\x0A\"\n"
       "6 section \"[C]\" ignored \"\\x0A\"\n"
       "7 other \"Mute = y\" \"\\x0A\"\n"
       "8 section \"[reader.exe]\" of program 0 \"\\x0A\"\n"
       "9 other \"Foo = z\" \"\\x0A\"\n"
       "10 other \"junk\" \"\"\n"},
      {"ideographic spaces around a value in the ANSI code page",
       "; \x95\x5C\n[A]\nMute\x81\x40=\x81\x40\x83\x5C\x81\x40\n",
       "1 aside \"; \\x95\\\" \"\\x0A\"\n"
       "2 section \"[A]\" of A \"\\x0A\"\n"
       "3 entry [A] Mute first \"Mute\\x81@=\"\"\\x81@\"\"\\x83\\\"\"\\x81@\" \"\\x0A\"\n"},
  };
  const FakeAnsiCodePage codePage;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyMapText text = DecodeKeyMapFile(c.file);
    LineAccount lines(text.text.View());
    KeyMapReading reading;
    ParseKeyMap(text, codePage, reading, lines);
    EXPECT_EQ(lines.account, c.account);
  }
}

}  // namespace
}  // namespace nubric::keymap
