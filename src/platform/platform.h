// Everything of the platform that the program uses, as the program entry hands it on: the
// Win32 backend in the shipped program, a recording fake in the tests.
#pragma once

#include "keymap/ansi_code_page.h"
#include "keystring/keyboard.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/system.h"
#include "remap/hot_key_registry.h"
#include "shell/processes.h"
#include "shell/single_instance.h"

namespace nubric {

struct Platform {
  Keyboard& keyboard;
  HotKeyRegistry& hotKeys;
  Clock& clock;
  Processes& processes;
  SingleInstance& singleInstance;
  CommandLine& commandLine;
  MemoryBlocks& memory;
  Application& application;
  MainForm& mainForm;
  Banner& toggleBanner;
  Banner& memoryBanner;
  Screen& screen;
  ErrorBox& errorBox;
  Notices& notices;
  Files& files;
  const keymap::AnsiCodePage& codePage;
};

}  // namespace nubric
