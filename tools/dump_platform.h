// What keystring-dump takes from the platform it runs on: the keyboard layout whose keys it
// types, the ANSI code page of the key map file, the user's language, its command line, the key
// map file and the way to its output. The host build answers for a US layout, code page 932 and
// English; the Windows build asks the system.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/ansi_code_page.h"
#include "keymap/files.h"
#include "keystring/keyboard.h"
#include "language/ui_language.h"
#include "text/growable_buffer.h"

namespace nubric::dump {

KeyboardLayout& Layout();
const keymap::AnsiCodePage& CodePage();
Language UserInterfaceLanguage();
// The arguments after the program's name, in UTF-8: paths and names of any characters, as NUBRIC
// reads them. The host build takes its arguments as they are.
std::vector<std::string> Arguments(int argc, char** argv);
// An argument as the sender reads a key string: in the ANSI code page. false, with the first
// character the code page has no code for in missing, when there is one.
bool InCodePage(const std::string& argument, std::string& keys, char32_t& missing);
// The key map file at a UTF-8 path, read as NUBRIC reads it, with its reasons for a failure.
FileStatus ReadKeyMapFile(const std::string& path, Text& bytes);
// Writes UTF-8 text to stdout or stderr as the reader there can read it.
void Write(std::FILE* stream, std::string_view utf8);

}  // namespace nubric::dump
