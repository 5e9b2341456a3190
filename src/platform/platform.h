// Everything of the platform that the program uses, as the program entry hands it on: the
// Win32 backend in the shipped program, a recording fake in the tests. Each interface lives with
// the part of the program that needs it; this bundle only names them.
#pragma once

namespace nubric {

class Banner;
class Clock;
class Documents;
class CommandLine;
class ErrorBox;
class Files;
class FolderWatch;
class ForegroundWindows;
class HiddenWindow;
class HotKeyRegistry;
class KeySettingsWindow;
class Keyboard;
class MemoryBlocks;
class NotificationArea;
class Notices;
class Processes;
class ProgramWindows;
class Screen;
class SingleInstance;
class Timers;
class UiLanguage;
namespace keymap {
class AnsiCodePage;
}  // namespace keymap

struct Platform {
  Keyboard& keyboard;
  HotKeyRegistry& hotKeys;
  Clock& clock;
  Processes& processes;
  SingleInstance& singleInstance;
  CommandLine& commandLine;
  MemoryBlocks& memory;
  ProgramWindows& windows;
  HiddenWindow& mainWindow;
  Timers& timers;
  Banner& toggleBanner;
  Banner& memoryBanner;
  Screen& screen;
  ErrorBox& errorBox;
  Notices& notices;
  Files& files;
  FolderWatch& folderWatch;
  ForegroundWindows& foregroundWindows;
  const keymap::AnsiCodePage& codePage;
  const UiLanguage& uiLanguage;
  NotificationArea& notificationArea;
  Documents& documents;
  KeySettingsWindow& keySettings;
};

}  // namespace nubric
