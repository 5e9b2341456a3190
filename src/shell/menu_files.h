// The files the icon's menu shows the user: the key map file to edit, made with the commented
// example when there is none, and the about box's paths.
#pragma once

#include "keymap/files.h"
#include "language/texts.h"
#include "shell/launcher.h"
#include "shell/notification_area.h"
#include "text/growable_buffer.h"

namespace nubric {

// The key map file in force, wherever the lookup found it; else where the user's own goes
// (%APPDATA%\NUBRIC\nubric.ini); "" when %APPDATA% is not set either.
Text KeyMapFileToEdit(Files& files);

// Opens that file for editing, first making the user's folder and the example file when there
// is no key map file; with Notepad when the system has no editor for the kind of file.
void EditKeyMap(Files& files, Documents& documents, Launcher& launcher, const Texts& texts);

// The version, the key map file's path and the README's.
Text AboutText(Files& files, const Texts& texts);

}  // namespace nubric
