// A recording fake of the whole platform, with one log for every call with an effect, in call
// order: key events, hot keys and atoms, processes, the mutex, memory and the forms. Queries
// (the tick, sizes, the command line...) answer from its settings and are not logged.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fake/fake_ansi_code_page.h"
#include "fake/fake_keyboard.h"
#include "platform/form_facts.h"
#include "platform/platform.h"

namespace nubric {

// One of the two banners, logged under its name ("left toggle-banner 566").
class FakeBanner final : public Banner {
 public:
  FakeBanner(CallLog& log, std::string name, const form_facts::FormFacts& facts,
             const char* caption, std::function<void(FakeBanner&)> atFirstShow);

  bool created = false;
  bool visible = false;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width;
  std::int32_t height;
  std::string caption;

  void SetLeft(std::int32_t value) override;
  void SetTop(std::int32_t value) override;
  std::int32_t Width() override { return width; }
  std::int32_t Height() override { return height; }
  void Show() override;
  void Hide() override;
  std::size_t Caption(char* buffer, std::size_t capacity) override;
  void SetCaption(const char* utf8) override;
  void PaintNow() override;
  void MakeTopmost() override;

 private:
  CallLog& log_;
  std::string name_;
  bool shownBefore_ = false;
  std::function<void(FakeBanner&)> atFirstShow_;
};

class FakePlatform : public FakeKeyboard,
                     public HotKeyRegistry,
                     public Clock,
                     public Processes,
                     public InstanceMutex,
                     public CommandLine,
                     public MemoryBlocks,
                     public Application,
                     public MainForm,
                     public Screen,
                     public ErrorBox,
                     public Notices,
                     public Files {
 public:
  struct Registration {
    WindowRef window;
    std::uint32_t modifiers;
    std::uint32_t vk;
  };
  struct Atom {
    std::string name;
    int references;
  };

  FakePlatform();
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  // Every interface of the platform, answered by this fake.
  Platform Bundle();

  // --- settings a test may change ---
  std::uint32_t tick = 0;                        // Sleep advances it
  std::set<std::uint32_t> hotKeysHeldElsewhere;  // virtual-key codes another program holds
  bool atomsFail = false;
  bool startSucceeds = true;
  std::string systemDirectory = "C:\\windows\\system32";
  std::set<std::string> existingMutexes;
  bool createMutexFindsExisting = false;
  std::string commandLine = "nubric.exe";
  bool allocationSucceeds = true;
  // Fill every block with 0xA5 when it is handed out, and check at its free whether every
  // byte was zeroed ("free zeroed" / "free not-zeroed").
  bool poisonBlocks = false;
  std::int32_t screenWidth = 1280;
  std::int32_t screenHeight = 800;
  // Called by Run between the main form's activation and its closing: the "running" phase.
  std::function<void()> whileRunning;
  // Called by ShowError while the box is open: messages its modal loop hands on.
  std::function<void()> whileErrorBoxOpen;
  // Called by Run for each posted notice, after the main form's activation, while its box is
  // open.
  std::function<void()> whileNoticeOpen;
  std::string userDataFolder = "C:\\Users\\aki\\AppData\\Roaming";
  std::string programFolder = "C:\\Program Files\\NUBRIC";
  struct File {
    FileStatus status = FileStatus::Read;
    std::string bytes;
  };
  std::map<std::string, File> files;  // by path; every other path is missing
  keymap::FakeAnsiCodePage codePage;

  // --- state a test may inspect ---
  std::map<std::uint16_t, Atom> atoms;                 // the global atom table
  std::map<std::int32_t, Registration> registrations;  // hot keys by id
  int deleteAtomOfUnknown = 0;  // DeleteGlobalAtom of an atom that had no reference left
  std::string applicationTitle;
  std::vector<std::string> filesRead;  // the paths ReadFile was asked for, in order
  std::vector<std::string> notices;    // posted, not yet shown by Run
  MainFormEvents* mainFormEvents = nullptr;
  bool mainFormCreated = false;
  bool mainFormVisible = false;
  std::int32_t mainClientWidth;
  std::int32_t mainClientHeight;
  bool trimTimerEnabled = false;
  bool retryTimerEnabled = false;
  FakeBanner toggleBanner;
  FakeBanner memoryBanner;
  int AtomReferences(std::string_view name) const;

  // --- HotKeyRegistry ---
  std::uint16_t AddGlobalAtom(const char* name) override;
  void DeleteGlobalAtom(std::uint16_t atom) override;
  bool RegisterHotKey(WindowRef window, std::int32_t id, std::uint32_t modifiers,
                      std::uint32_t vk) override;
  void UnregisterHotKey(WindowRef window, std::int32_t id) override;
  // --- Clock ---
  std::uint32_t Tick() override { return tick; }
  void Sleep(std::uint32_t milliseconds) override;
  // --- Processes ---
  bool StartProcess(const char* commandLineText, std::uint32_t creationFlags,
                    const WindowPlacement* placement, StartedProcess& started) override;
  void WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) override {
    FakeKeyboard::WaitForInputIdle(process, milliseconds);
  }
  void CloseHandle(HandleRef handle) override { FakeKeyboard::CloseHandle(handle); }
  std::size_t SystemDirectory(char* buffer, std::size_t capacity) override;
  // --- InstanceMutex ---
  HandleRef OpenExistingMutex(std::uint32_t access, const char* name) override;
  MutexCreation CreateInstanceMutex(const char* name) override;
  // --- CommandLine ---
  const char* CommandLineText() override { return commandLine.c_str(); }
  void ToUpperAnsi(char* text, std::size_t length) override;
  // --- MemoryBlocks ---
  void* AllocateFixed(std::size_t bytes) override;
  void Free(void* block) override;
  // --- Application ---
  void Initialize() override { Record("appinit"); }
  void SetTitle(const char* utf8) override;
  void CreateMainForm(MainFormEvents& events) override;
  void CreateToggleBanner() override;
  void CreateMemoryBanner() override;
  void Run() override;
  // --- MainForm ---
  WindowRef Handle() override { return 0x100; }
  void SetClientWidth(std::int32_t width) override;
  void SetClientHeight(std::int32_t height) override;
  void SetTop(std::int32_t top) override;
  void SetTrimTimerEnabled(bool enabled) override;
  void SetRetryTimerEnabled(bool enabled) override;
  // --- Screen ---
  std::int32_t Width() override { return screenWidth; }
  std::int32_t Height() override { return screenHeight; }
  // --- ErrorBox ---
  void ShowError(const char* utf8Text) override;
  // --- Notices ---
  void PostNotice(const char* utf8Text) override;
  // --- Files ---
  Text UserDataFolder() override { return Text(userDataFolder); }
  Text ProgramFolder() override { return Text(programFolder); }
  FileStatus ReadFile(const char* path, std::size_t maxBytes, Text& bytes) override;

 private:
  std::uint16_t nextAtom_ = 0xC000;
  std::uint32_t nextProcessId_ = 4000;
  std::map<void*, std::size_t> blocks_;
};

}  // namespace nubric
