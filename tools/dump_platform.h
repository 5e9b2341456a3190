// What keystring-dump takes from the platform it runs on: the keyboard layout whose keys it
// types, the ANSI code page of the key map file, the user's language and the way to its output.
// The host build answers for a US layout, code page 932 and English; the Windows build asks the
// system.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "keymap/ansi_code_page.h"
#include "keystring/keyboard.h"
#include "language/ui_language.h"

namespace nubric::dump {

KeyboardLayout& Layout();
const keymap::AnsiCodePage& CodePage();
const UiLanguage& UserInterfaceLanguage();
// The path of the command line as the messages show it: UTF-8.
std::string Utf8Path(const char* path);
// Writes UTF-8 text to stdout or stderr as the reader there can read it.
void Write(std::FILE* stream, std::string_view utf8);

}  // namespace nubric::dump
