// What keystring-dump takes from the platform it runs on: the keyboard layout whose keys it
// types and the ANSI code page of the key map file. The host build answers for a US layout and
// code page 932; the Windows build asks the system.
#pragma once

#include "keymap/ansi_code_page.h"
#include "keystring/keyboard.h"

namespace nubric::dump {

KeyboardLayout& Layout();
const keymap::AnsiCodePage& CodePage();
// Readies the standard output for UTF-8 text (the messages).
void PrepareOutput();

}  // namespace nubric::dump
