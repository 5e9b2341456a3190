// keystring-dump's own texts, one table per language. The action lines (down N, up N, char L T)
// are a format for programs and read the same in every language.
#pragma once

#include "language/ui_language.h"

namespace nubric::dump {

struct DumpTexts {
  const char* usage;
  const char* noSuchFile;      // printf format: the path
  const char* tooLong;         // printf format: the key string's length in bytes (%zu)
  const char* notInCodePage;   // printf format: the character (%.*s), its code point (%04X)
  const char* lineHeading;     // printf format: the button's name (%.*s), its line number (%u)
  const char* builtInHeading;  // printf format: the button's name (%.*s)
  const char* error;           // printf format: the range error's text
};

inline constexpr DumpTexts kEnglishDumpTexts{
    .usage =
        "usage: keystring-dump KEYS\n"
        "       keystring-dump --map FILE [--mode A|B] [--program NAME.exe]\n",
    .noSuchFile = "keystring-dump: %s: no such file\n",
    .tooLong =
        "keystring-dump: the key string is %zu bytes long; at most 256 are allowed, as for "
        "a value of the key map.\n",
    .notInCodePage =
        "keystring-dump: the character \"%.*s\" (U+%04X) is not in this Windows' ANSI code "
        "page, so no key string can hold it.\n",
    .lineHeading = "# %.*s (line %u)\n",
    .builtInHeading = "# %.*s (built-in)\n",
    .error = "error: %s\n",
};

inline constexpr DumpTexts kJapaneseDumpTexts{
    .usage =
        "使い方: keystring-dump キー文字列\n"
        "        keystring-dump --map ファイル [--mode A|B] [--program 名前.exe]\n",
    .noSuchFile = "keystring-dump: %s: ファイルが見つかりません。\n",
    .tooLong =
        "keystring-dump: キー文字列が %zu バイトあります。キー割り当てファイルの値と同じく、"
        "256 バイトまでです。\n",
    .notInCodePage =
        "keystring-dump: 文字「%.*s」（U+%04X）は、この Windows の文字コード（日本語版では "
        "Shift-JIS）にないため、キー文字列に使えません。\n",
    .lineHeading = "# %.*s（%u 行目）\n",
    .builtInHeading = "# %.*s（組み込みのキー）\n",
    .error = "エラー: %s\n",
};

inline const DumpTexts& DumpTextsFor(Language language) {
  return language == Language::Japanese ? kJapaneseDumpTexts : kEnglishDumpTexts;
}

}  // namespace nubric::dump
