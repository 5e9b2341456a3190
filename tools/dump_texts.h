// keystring-dump's own texts, one table per language. The action lines (down N, up N, char L T)
// are a format for programs and read the same in every language.
#pragma once

#include "language/ui_language.h"

namespace nubric::dump {

struct DumpTexts {
  const char* usage;
  const char* noSuchFile;      // printf format: the path
  const char* lineHeading;     // printf format: the button's name (%.*s), its line number (%u)
  const char* builtInHeading;  // printf format: the button's name (%.*s)
  const char* error;           // printf format: the range error's text
};

inline constexpr DumpTexts kEnglishDumpTexts{
    .usage =
        "usage: keystring-dump KEYS\n"
        "       keystring-dump --map FILE [--mode A|B] [--program NAME.exe]\n",
    .noSuchFile = "keystring-dump: %s: no such file\n",
    .lineHeading = "# %.*s (line %u)\n",
    .builtInHeading = "# %.*s (built-in)\n",
    .error = "error: %s\n",
};

inline constexpr DumpTexts kJapaneseDumpTexts{
    .usage =
        "使い方: keystring-dump キー\n"
        "        keystring-dump --map ファイル [--mode A|B] [--program 名前.exe]\n",
    .noSuchFile = "keystring-dump: %s: ファイルがありません\n",
    .lineHeading = "# %.*s（%u 行目）\n",
    .builtInHeading = "# %.*s（組み込みのキー）\n",
    .error = "エラー: %s\n",
};

inline const DumpTexts& DumpTextsFor(Language language) {
  return language == Language::Japanese ? kJapaneseDumpTexts : kEnglishDumpTexts;
}

}  // namespace nubric::dump
