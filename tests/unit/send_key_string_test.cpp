#include "keystring/send_key_string.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>

#include "fake/fake_keyboard.h"
#include "keystring/key_names.h"

namespace nubric {
namespace {

struct Case {
  const char* keys;
  std::string events;
};

// The events of count press-and-release pairs of vk, in the fake's notation.
std::string Taps(int vk, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (!out.empty()) out += ", ";
    out += "down " + std::to_string(vk) + ", up " + std::to_string(vk);
  }
  return out;
}

class SendKeyStringTest : public ::testing::Test {
 protected:
  std::string Run(const char* keys) {
    fake.ClearLog();
    EXPECT_EQ(SendKeyString(fake, keys), SendResult::Sent) << "keys: " << keys;
    return fake.Keys();
  }

  // Runs keys that must fail with the range error; returns the events sent before it.
  std::string RunToRangeError(const char* keys) {
    fake.ClearLog();
    EXPECT_EQ(SendKeyString(fake, keys), SendResult::RangeError) << "keys: " << keys;
    return fake.Keys();
  }

  // The key events with their scan codes and flags: "vk scan", scan in hexadecimal, then "ext"
  // for the extended-key flag and "up" for a release.
  std::string KeyEventDetails() const {
    std::string out;
    for (const auto& event : fake.keyEvents) {
      char line[32];
      std::snprintf(line, sizeof line, "%u %02X%s%s", static_cast<unsigned>(event.vk),
                    static_cast<unsigned>(event.scanCode), event.extended ? " ext" : "",
                    event.release ? " up" : "");
      if (!out.empty()) out += ", ";
      out += line;
    }
    return out;
  }

  void ExpectAll(std::initializer_list<Case> cases) {
    for (const auto& c : cases) EXPECT_EQ(Run(c.keys), c.events) << "keys: " << c.keys;
  }

  FakeKeyboard fake;
};

TEST_F(SendKeyStringTest, OrdinaryCharactersEnterAndModifierSigns) {
  ExpectAll({
      {"ab1", "down 65, up 65, down 66, up 66, down 49, up 49"},
      {"A", "down 16, down 65, up 65, up 16"},
      {" ", "down 32, up 32"},
      {")", "down 16, down 48, up 48, up 16"},
      {"}", "down 16, down 221, up 221, up 16"},
      {"~", "down 13, up 13"},
      {"+a", "down 16, down 65, up 65, up 16"},
      {"%~", "down 18, down 13, up 13, up 18"},
      {"+^%a", "down 16, down 17, down 18, down 65, up 65, up 18, up 17, up 16"},
      {"+ab", "down 16, down 65, up 65, up 16, down 66, up 66"},
      {"^{DOWN 2}", "down 17, " + Taps(40, 2) + ", up 17"},
      {"+A", "down 16, down 16, down 65, up 65, up 16, up 16"},
      {"a+", "down 65, up 65, down 16, up 16"},
      {"^%", "down 17, down 18, up 18, up 17"},
  });
}

TEST_F(SendKeyStringTest, BracedNamesFoldOnlyAsciiLettersAndMatchWholeNames) {
  ExpectAll({
      {"{down}", "down 40, up 40"},
      {"{Down}", "down 40, up 40"},
      {"{ESC}", "down 27, up 27"},
      {"{ESCAPE}", "down 27, up 27"},
      {"{BKSP}", "down 8, up 8"},
      {"{BACKSPACE}", "down 8, up 8"},
      {"{Del}", "down 46, up 46"},
      {"{DELETE}", "down 46, up 46"},
      {"{SCROLLOCK}", "down 145, up 145"},
      {"{SCROLLLOCK}", ""},
      {"{F16}", "down 127, up 127"},
      {"{f1}", "down 112, up 112"},
      {"{F17}", ""},
      {"{ESCAPEX}", ""},
      {"{DOWN3}", ""},
      {"{DOW}", ""},
      {"{BACKSPAC}", ""},
      {"{NOSUCH}x", "down 88, up 88"},
      {"{F}", "down 16, down 70, up 70, up 16"},
      {"{Henkan}{non}{ime}", "down 28, up 28, down 29, up 29, down 25, up 25"},
      {"{down 2}{Left 0x2}", Taps(40, 2) + ", " + Taps(37, 2)},
  });
}

TEST_F(SendKeyStringTest, EveryTableNameInLowerCaseSendsItsCode) {
  for (const auto& entry : KeyNameTable) {
    std::string keys = "{";
    for (const char* p = entry.name; *p; ++p) keys += static_cast<char>(*p | 0x20);
    keys += "}";
    EXPECT_EQ(Run(keys.c_str()), Taps(entry.code, 1)) << "keys: " << keys;
  }
}

// Names are matched whole: neither a prefix of a table name nor a name with a NUL inside it is one.
TEST(LookUpKeyNameTest, MatchesWholeNamesOnly) {
  EXPECT_EQ(LookUpKeyName("dOwN"), 40);
  EXPECT_EQ(LookUpKeyName("ESC"), 27);
  EXPECT_EQ(LookUpKeyName(""), 0);
  EXPECT_EQ(LookUpKeyName("ES"), 0);
  EXPECT_EQ(LookUpKeyName(std::string_view("ESC\0", 4)), 0);
  EXPECT_EQ(LookUpKeyName(std::string_view("F1\0", 3)), 0);
}

TEST_F(SendKeyStringTest, OneByteBracedNamesTypeTheirCharacter) {
  ExpectAll({
      {"{+}", "down 16, down 187, up 187, up 16"},
      {"{^}", "down 16, down 54, up 54, up 16"},
      {"{%}", "down 16, down 53, up 53, up 16"},
      {"{~}", "down 16, down 192, up 192, up 16"},
      {"{(}", "down 16, down 57, up 57, up 16"},
      {"{)}", "down 16, down 48, up 48, up 16"},
      {"{{}", "down 16, down 219, up 219, up 16"},
      {"{a}", "down 65, up 65"},
      {"{A}", "down 16, down 65, up 65, up 16"},
      {"{a 3}", Taps(65, 3)},
      {"{A 2}", "down 16, " + Taps(65, 2) + ", up 16"},
      {"{A 0}", "down 16, up 16"},
      {"{A -4}", "down 16, up 16"},
  });
}

TEST_F(SendKeyStringTest, BraceRightAfterTheOpeningBraceIsTheKey) {
  const std::string brace = "down 16, down 221, up 221, up 16";
  ExpectAll({
      {"{}}", brace},
      {"{} 3}", "down 16, " + Taps(221, 3) + ", up 16"},
      {"{}x}", brace},
      {"{}}}", brace + ", " + brace},
      {"{}", ""},
      {"{}x", ""},
  });
}

TEST_F(SendKeyStringTest, UnrecognizedAndUnterminatedBracedKeys) {
  ExpectAll({
      {"{ }x", "down 88, up 88"},
      {"{ 3}x", "down 88, up 88"},
      {"{NOSUCH 3}x", "down 88, up 88"},
      {"{ab}x", "down 88, up 88"},
      {"{DOWN", ""},
      {"{DOWN 3", ""},
      {"{", ""},
      {"a{DOWN 3x", "down 65, up 65"},
      {"{NOSUCH 3", ""},
      {"{UP}{DOWN", "down 38, up 38"},
      {"{DOWN}}", "down 40, up 40, down 16, down 221, up 221, up 16"},
      {"{DOWN 0}{DOWN 3 }{END}", "down 35, up 35"},
  });
}

TEST_F(SendKeyStringTest, RepeatCounts) {
  const struct {
    const char* keys;
    int presses;
  } cases[] = {
      {"{DOWN 3}", 3},
      {"{DOWN  3}", 3},
      {"{DOWN +3}", 3},
      {"{DOWN 003}", 3},
      {"{DOWN $3}", 3},
      {"{DOWN x3}", 3},
      {"{DOWN X3}", 3},
      {"{DOWN 0x3}", 3},
      {"{DOWN 0X3}", 3},
      {"{DOWN $a}", 10},
      {"{DOWN 0x0C}", 12},
      {"{DOWN 12}", 12},
      {"{DOWN $000000003}", 3},
      // Every rule that makes the count 0 or less:
      {"{DOWN 0}", 0},
      {"{DOWN -1}", 0},
      {"{DOWN x}", 0},
      {"{DOWN $}", 0},
      {"{DOWN 0x}", 0},
      {"{DOWN }", 0},
      {"{DOWN   }", 0},
      {"{DOWN 3 }", 0},
      {"{DOWN 3x}", 0},
      {"{DOWN 1 2}", 0},
      {"{DOWN +}", 0},
      {"{DOWN -$3}", 0},
      {"{DOWN +x3}", 0},
      {"{DOWN 0x3g}", 0},
      {"{DOWN 03x}", 0},
      {"{DOWN $FFFFFFFF}", 0},
      {"{DOWN $100000003}", 0},
      {"{DOWN 4294967299}", 0},
      {"{DOWN 2147483648}", 0},
      {"{DOWN -2147483648}", 0},
      {"{DOWN \t3}", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.keys), Taps(40, c.presses)) << "keys: " << c.keys;
}

TEST_F(SendKeyStringTest, RepeatCountHasNoUpperLimit) {
  Run("{DOWN 70000}");
  EXPECT_EQ(fake.keyEvents.size(), 140000u);
}

// A group's closing ")" belongs to the group: what follows it is sent without the modifier.
TEST_F(SendKeyStringTest, Groups) {
  ExpectAll({
      {"(ab)", "down 65, up 65, down 66, up 66"},
      {"+(ab)c", "down 16, down 65, up 65, down 66, up 66, up 16, down 67, up 67"},
      {"(ab", "down 65, up 65, down 66, up 66"},
      {"+(ab", "down 16, down 65, up 65, down 66, up 66, up 16"},
      {"+()a", "down 16, up 16, down 65, up 65"},
      {"^(a(b)c)d",
       "down 17, down 65, up 65, down 66, up 66, down 67, up 67, up 17, down 68, up 68"},
      {"(a))", "down 65, up 65, down 16, down 48, up 48, up 16"},
      {"a)b", "down 65, up 65, down 16, down 48, up 48, up 16, down 66, up 66"},
      {"({)})x", "down 16, down 48, up 48, up 16, down 88, up 88"},
      {"(a{DOWN 2)b", "down 65, up 65"},
      {"(~)", "down 13, up 13"},
  });
}

// A German layout as VkKeyScanA answers for it: AltGr (Ctrl+Alt, shift state 6) types "@", "{",
// "}", "\\", "|" and "~". The key values of the last three are made up for the other bits.
std::int16_t GermanLayoutVkKeyScan(char ch) {
  switch (ch) {
    case '@': return 0x0651;                             // AltGr+Q
    case '{': return 0x0637;                             // AltGr+7
    case '}': return 0x0630;                             // AltGr+0
    case '\\': return 0x06DB;                            // AltGr+ß
    case '|': return 0x06E2;                             // AltGr+<
    case '~': return 0x06BB;                             // AltGr++
    case 'y': return 0x5A;                               // the Z key
    case 'z': return 0x59;                               // the Y key
    case '^': return 0x0751;                             // made up: Shift+Ctrl+Alt and Q
    case '!': return 0x0231;                             // made up: Ctrl and 1
    case '$': return 0x0432;                             // made up: Alt and 2
    case '#': return 0x0841;                             // made up: Hankaku and A
    case '&': return 0x1041;                             // made up: a bit of the layout's own
    case '*': return 0x2041;                             // made up: another of them
    case '`': return static_cast<std::int16_t>(0x8041);  // made up: the top bit (negative)
    default: return UsLayoutVkKeyScan(ch);
  }
}

// Shift, Ctrl and Alt of the shift state are pressed in this order around the key and released
// the other way; with a modifier sign, the sign's key is held around all of them.
TEST_F(SendKeyStringTest, ShiftCtrlAndAltOfTheShiftStateAreHeldAroundTheKey) {
  fake.layout = GermanLayoutVkKeyScan;
  const std::string altGr = "down 17, down 18";
  const std::string altGrUp = "up 18, up 17";
  ExpectAll({
      {"@", altGr + ", down 81, up 81, " + altGrUp},
      {"{{}", altGr + ", down 55, up 55, " + altGrUp},
      {"{}}", altGr + ", down 48, up 48, " + altGrUp},
      {"\\", altGr + ", down 219, up 219, " + altGrUp},
      {"|", altGr + ", down 226, up 226, " + altGrUp},
      {"{~}", altGr + ", down 187, up 187, " + altGrUp},
      {"~", "down 13, up 13"},
      {"{@ 2}", altGr + ", " + Taps(81, 2) + ", " + altGrUp},
      {"{@ 0}", altGr + ", " + altGrUp},
      {"+@", "down 16, " + altGr + ", down 81, up 81, " + altGrUp + ", up 16"},
      {"a@b", "down 65, up 65, " + altGr + ", down 81, up 81, " + altGrUp + ", down 66, up 66"},
      {"{^}", "down 16, down 17, down 18, down 81, up 81, up 18, up 17, up 16"},
      {"!", "down 17, down 49, up 49, up 17"},
      {"$", "down 18, down 50, up 50, up 18"},
      {"B", "down 16, down 66, up 66, up 16"},
      {"y", "down 90, up 90"},
  });
}

// Any other bit of the shift state: no key events can type the character.
TEST_F(SendKeyStringTest, AShiftStateWithOtherBitsIsARangeError) {
  fake.layout = GermanLayoutVkKeyScan;
  const Case cases[] = {
      {"#", ""},
      {"a&", "down 65, up 65"},
      {"^*", "down 17, up 17"},
      {"`", ""},
      {"{# 3}", ""},
      {"+@#", "down 16, down 17, down 18, down 81, up 81, up 18, up 17, up 16"},
      {"%(@{&})", "down 18, down 17, down 18, down 81, up 81, up 18, up 17, up 18"},
  };
  for (const auto& c : cases) EXPECT_EQ(RunToRangeError(c.keys), c.events) << "keys: " << c.keys;
}

// The send stops at the failing character; every modifier pressed by a sign is released,
// innermost first.
TEST_F(SendKeyStringTest, RangeErrorStopsTheSendWithoutStuckModifiers) {
  fake.layout = [](char ch) -> std::int16_t {
    return (ch == 'c' || ch == '}') ? std::int16_t{-1} : UsLayoutVkKeyScan(ch);
  };
  const Case cases[] = {
      {"^c", "down 17, up 17"},
      {"c{DOWN}", ""},
      {"+^%c", "down 16, down 17, down 18, up 18, up 17, up 16"},
      {"+(a^cb)", "down 16, down 65, up 65, down 17, up 17, up 16"},
      {"^{c}", "down 17, up 17"},
      {"{c 3", ""},
      {"{}}", ""},
      {"{}", ""},
      {"%{} 3}", "down 18, up 18"},
      {"\xB1", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RunToRangeError(c.keys), c.events) << "keys: " << c.keys;
  // The name is looked up only once it has ended.
  EXPECT_EQ(Run("{c"), "");
}

TEST_F(SendKeyStringTest, KeyEventsCarryScanCodeAndExtendedFlag) {
  const Case cases[] = {
      {"{RIGHT}", "39 4D ext, 39 4D ext up"},
      {"a", "65 1E, 65 1E up"},
      {"+{RIGHT}", "16 2A, 39 4D ext, 39 4D ext up, 16 2A up"},
      {"^c", "17 1D, 67 2E, 67 2E up, 17 1D up"},
      {"~{F1}", "13 1C, 13 1C up, 112 3B, 112 3B up"},
      {"{INSERT}{DEL}{HOME}{END}{PGUP}",
       "45 52 ext, 45 52 ext up, 46 53 ext, 46 53 ext up, 36 47 ext, 36 47 ext up, 35 4F ext, "
       "35 4F ext up, 33 49 ext, 33 49 ext up"},
      {"{PGDN}{LEFT}{UP}{DOWN}",
       "34 51 ext, 34 51 ext up, 37 4B ext, 37 4B ext up, 38 48 ext, 38 48 ext up, 40 50 ext, "
       "40 50 ext up"},
      {"{NUMLOCK}{BS}", "144 45, 144 45 up, 8 0E, 8 0E up"},
  };
  for (const auto& c : cases) {
    Run(c.keys);
    EXPECT_EQ(KeyEventDetails(), c.events) << "keys: " << c.keys;
  }
}

// The lead byte and the trail byte go to the keyboard together, in their place among the keys.
TEST_F(SendKeyStringTest, DoubleByteCharacters) {
  const std::string hiraganaA = "char 130 160";
  ExpectAll({
      {"a\x82\xA0"
       "b",
       "down 65, up 65, " + hiraganaA + ", down 66, up 66"},
      {"\x82\xA0\x82\xA0", hiraganaA + ", " + hiraganaA},
      {"+\x82\xA0", "down 16, " + hiraganaA + ", up 16"},
      {"(\x82\xA0)", hiraganaA},
      // A trail byte that is a sign of the language is taken as it is.
      {"\x95\x5C\x83{", "char 149 92, char 131 123"},
  });
}

TEST_F(SendKeyStringTest, LeadByteBeforeTheEndSendsNothing) {
  Run("a\x82");
  EXPECT_EQ(fake.Log(), "down 65, up 65");
  Run("+\x82");
  EXPECT_EQ(fake.Log(), "down 16, up 16");
}

TEST_F(SendKeyStringTest, SingleByteCodePageHasNoDoubleByteCharacters) {
  fake.leadByte = [](std::uint8_t) { return false; };
  fake.layout = [](char ch) -> std::int16_t {
    return ch == '\x82' ? std::int16_t{0xDE} : UsLayoutVkKeyScan(ch);
  };
  EXPECT_EQ(Run("\x82"
                "a"),
            "down 222, up 222, down 65, up 65");
}

// Each kind of token ends where the next one begins: what follows it is sent on its own, without
// a modifier that was held for the token, and an unterminated one ends the string.
TEST_F(SendKeyStringTest, EachTokenEndsWhereTheNextBegins) {
  ExpectAll({
      {"+(ab)c", "down 16, down 65, up 65, down 66, up 66, up 16, down 67, up 67"},
      {"{DOWN 2}x", Taps(40, 2) + ", down 88, up 88"},
      {"+{DOWN 2}x", "down 16, " + Taps(40, 2) + ", up 16, down 88, up 88"},
      {"+{DOWN 2", "down 16, up 16"},
      {"+{} 2}x", "down 16, down 16, " + Taps(221, 2) + ", up 16, up 16, down 88, up 88"},
      {"+~x", "down 16, down 13, up 13, up 16, down 88, up 88"},
      {"+\x82\xA0x", "down 16, char 130 160, up 16, down 88, up 88"},
      {"\x82", ""},
      {"+^ax", "down 16, down 17, down 65, up 65, up 17, up 16, down 88, up 88"},
  });
  fake.layout = [](char) -> std::int16_t { return -1; };
  EXPECT_EQ(RunToRangeError("+xy"), "down 16, up 16") << "nothing after a range error";
}

// The count comes to exactly the key events the sender sends, up to the range error, on each
// layout.
TEST_F(SendKeyStringTest, CountKeyEventsComesToWhatTheSenderSends) {
  const char* const keys[] = {
      "",
      "a",
      "A",
      "abc",
      "+a",
      "^c",
      "%{F4}",
      "+^%a",
      "a+",
      "+",
      "~",
      "(ab",
      "+(ab)c",
      "(a(b)c)d",
      "{DOWN}",
      "{DOWN 3}",
      "{DOWN 0}",
      "{DOWN -1}",
      "{DOWN x}",
      "{DOWN",
      "{DOWN 3",
      "{NOSUCH}x",
      "{A 0}",
      "{A 3}",
      "{}}",
      "{} 3}",
      "{}x}",
      "{ }",
      "{ 3}",
      "{{}",
      "+{RIGHT}",
      "{CTRL}",
      "\x82\xA0",
      ("a\x82\xA0"
       "b"),
      "\x82",
      "^(\x82\xA0)",
      "@",
      "{@ 2}",
      "+@",
      "a@b",
      "{^}",
      "#",
      "a#b",
      "^#",
      "%(@{&})",
      "{# 3}",
      "{@ 0}",
      "c{DOWN}",
      "+(a^cb)",
      "^{c}",
      "%{} 3}",
      ")}",
      "{DOWN $A}",
      "{F16 2}",
      "{A -4}",
      "%~",
      "^%",
      "+\x82",
      "+(ab",
      "^(a(+b)c)d",
      "(a{DOWN 2)b",
      "({)})x",
      "{DOWN 2}}",
      "+{DOWN 2147483648}",
      "+{DOWN 2",
      "{c",
      "{c 3",
      "+{c 3}",
      "{` 2}",
      ("+(\x82\xA0"
       "c)"),
      "\x95\x5C\x83{",
      ("\x82"
       "a"),
      "{ESC 3}{@ 3}^(~{HOME 2})",
  };
  const std::function<std::int16_t(char)> layouts[] = {
      UsLayoutVkKeyScan,
      GermanLayoutVkKeyScan,
      [](char ch) -> std::int16_t { return ch == 'c' || ch == '}' ? -1 : UsLayoutVkKeyScan(ch); },
  };
  // The Japanese code page, and a single-byte one in which "\x82" is a key of the layout.
  const std::function<bool(std::uint8_t)> codePages[] = {Cp932IsLeadByte,
                                                         [](std::uint8_t) { return false; }};
  for (std::size_t layout = 0; layout < std::size(layouts); ++layout) {
    fake.layout = [&layouts, layout](char ch) -> std::int16_t {
      return ch == '\x82' ? std::int16_t{0xDE} : layouts[layout](ch);
    };
    for (std::size_t codePage = 0; codePage < std::size(codePages); ++codePage) {
      fake.leadByte = codePages[codePage];
      for (const char* k : keys) {
        SCOPED_TRACE("layout " + std::to_string(layout) + ", code page " +
                     std::to_string(codePage) + ", keys: " + k);
        fake.ClearLog();
        const SendResult sent = SendKeyString(fake, k);
        const std::size_t events = fake.keyEvents.size();
        fake.ClearLog();
        const KeyEventCount counted = CountKeyEvents(fake, k);
        EXPECT_EQ(counted.events, events);
        EXPECT_EQ(counted.result, sent);
        EXPECT_EQ(fake.calls.size(), 0u) << "the count sends nothing";
      }
    }
  }
}

TEST_F(SendKeyStringTest, CountKeyEventsMultipliesTheRepeatCounts) {
  EXPECT_EQ(CountKeyEvents(fake, "{DOWN 2147483647}").events, 4294967294u);
  EXPECT_EQ(CountKeyEvents(fake, "+{RIGHT 99999999}").events, 200000000u);
  EXPECT_EQ(CountKeyEvents(fake, "{DOWN 0x7FFFFFFF}{UP 2147483647}").events, 8589934588u);
  EXPECT_EQ(CountKeyEvents(fake, "{A 500}").events, 1002u) << "and the Shift around them";
  EXPECT_EQ(CountKeyEvents(fake, "{DOWN 2147483648}").events, 0u) << "out of range: 0";
  fake.layout = [](char ch) -> std::int16_t { return ch == 'c' ? -1 : UsLayoutVkKeyScan(ch); };
  const KeyEventCount counted = CountKeyEvents(fake, "{DOWN 99999999}^c{UP 99999999}");
  EXPECT_EQ(counted.events, 199999998u + 2u) << "up to the range error, Ctrl released";
  EXPECT_EQ(counted.result, SendResult::RangeError);
}

}  // namespace
}  // namespace nubric
