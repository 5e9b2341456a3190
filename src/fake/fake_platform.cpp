/*
 * Answers the platform's interfaces from plain fields and records calls that have an effect, so a
 * test can check one order across keyboard, windows, memory and timers. Bundle hands this one
 * object out under many interfaces, while the banners and hot keys are members built on the same
 * log. Run plays the window lifecycle synchronously, calling the given handlers and the test's
 * hooks in turn. Sleep moves tick on instead of waiting, and timers only note their state.
 */
#include "fake/fake_platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "keymap/key_map_watch.h"
#include "platform/form_facts.h"

namespace nubric {

FakeBanner::FakeBanner(CallLog& log, std::string name, const char* caption)
    : caption(caption), log_(log), name_(std::move(name)) {}

void FakeBanner::SetCaption(const char* utf8) {
  caption = utf8;
  log_.Record("caption " + name_ + " " + caption);
}

void FakeBanner::ShowAt(std::int32_t left, std::int32_t top) {
  visible = true;
  log_.Record("show " + name_ + " at " + std::to_string(left) + "," + std::to_string(top));
}

void FakeBanner::Hide() {
  visible = false;
  log_.Record("hide " + name_);
}

// Base classes are built before members, so *this can already serve as the banners' log; their
// constructors only store it.
FakePlatform::FakePlatform()
    : toggleBanner(*this, "toggle-banner", form_facts::kToggleBannerPanel.caption),
      memoryBanner(*this, "memory-banner", form_facts::kMemoryBannerPanel.caption) {}

// The bundle holds references into this object, so it must not outlive it. Designated initialisers
// have to follow the order of Platform's fields.
Platform FakePlatform::Bundle() {
  return {.keyboard = *this,
          .hotKeys = hotKeys,
          .clock = *this,
          .processes = *this,
          .singleInstance = *this,
          .commandLine = *this,
          .memory = *this,
          .windows = *this,
          .mainWindow = *this,
          .trimTimer = *this,
          .toggleBanner = toggleBanner,
          .memoryBanner = memoryBanner,
          .screen = *this,
          .errorBox = *this,
          .notices = *this,
          .files = *this,
          .folderWatch = *this,
          .foregroundWindows = *this,
          .codePage = codePage,
          .uiLanguage = *this};
}

void FakePlatform::Sleep(std::uint32_t milliseconds) {
  Record("sleep " + std::to_string(milliseconds));
  // Unsigned arithmetic wraps: 32 ms slept at tick 0xFFFFFFF0 leaves 0x10.
  tick += milliseconds;
}

// Logged as "startprogram CMD hidden at X,Y wait MS"; an empty command line starts nothing.
std::uint32_t FakePlatform::StartProgram(const char* commandLineText,
                                         const WindowPlacement& placement,
                                         std::uint32_t inputIdleWaitMs) {
  char line[512];
  std::snprintf(line, sizeof line, "startprogram %s %s at %u,%u wait %u", commandLineText,
                placement.show == WindowShow::Hidden ? "hidden" : "normal",
                static_cast<unsigned>(placement.x), static_cast<unsigned>(placement.y),
                static_cast<unsigned>(inputIdleWaitMs));
  Record(line);
  // Logged first, so a refused start is visible too; it uses up no id.
  if (!startSucceeds || *commandLineText == '\0') return 0;
  return nextProcessId_++;
}

std::size_t FakePlatform::SystemDirectory(char* buffer, std::size_t capacity) {
  // An exact fit passes, as no terminator is written: the default path needs 19 bytes, and with 18
  // the buffer stays untouched.
  if (systemDirectory.size() > capacity) return 0;
  systemDirectory.copy(buffer, capacity);
  return systemDirectory.size();
}

bool FakePlatform::ClaimSingleInstance(const char* name) {
  Record(std::string("claiminstance ") + name);
  return !otherInstanceRuns;
}

void FakePlatform::ToUpperAnsi(char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    // A trail byte can equal a letter, as in 0x83 0x61, so it is skipped with its lead byte. A
    // lead byte at the very end has no trail and is left as it is.
    if (Cp932IsLeadByte(c) && i + 1 < length) {
      ++i;
      continue;
    }
    if (c >= 'a' && c <= 'z') text[i] = static_cast<char>(c - 'a' + 'A');
  }
}

void* FakePlatform::AllocateFixed(std::size_t bytes) {
  void* block = allocationSucceeds ? std::malloc(bytes) : nullptr;
  Record("allocate " + std::to_string(bytes) + (block ? " ok" : " null"));
  if (block == nullptr) return nullptr;
  if (poisonBlocks) std::memset(block, 0xA5, bytes);
  blocks_[block] = bytes;
  return block;
}

void FakePlatform::Free(void* block) {
  auto it = blocks_.find(block);
  // Null and a block already freed both end here, so std::free never sees them.
  if (it == blocks_.end()) {
    Record("free unknown");
    return;
  }
  // Contents are read before the block is freed. Size 0 is ruled out first, since bytes[0] would
  // lie outside and the size minus one would wrap; at size 1 memcmp compares nothing and the first
  // byte decides.
  const auto* bytes = static_cast<const unsigned char*>(block);
  // Every byte equals the first exactly when the block equals itself shifted by one byte; one
  // memcmp over 600 MiB is seconds faster than a byte loop in the sanitized debug build.
  const bool allZero = !poisonBlocks || it->second == 0 ||
                       (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, it->second - 1) == 0);
  Record(std::string("free ") + (poisonBlocks ? (allZero ? "zeroed" : "not-zeroed") : "ok"));
  std::free(block);
  blocks_.erase(it);
}

void FakePlatform::Run(const char* title, MainWindowHandlers& windowHandlers) {
  applicationTitle = title;
  Record("windows " + applicationTitle);
  windowsCreated = true;
  handlers = &windowHandlers;
  handlers->OnFirstShow();
  handlers->OnActivated();
  // The open notice stays at the front while the hook runs, so the hook must not empty the list.
  // Notices posted by the hook or by OnBoxClosed join the end and are shown in this same loop.
  while (!notices.empty()) {
    if (whileNoticeOpen) whileNoticeOpen();
    notices.erase(notices.begin());
    handlers->OnBoxClosed();
  }
  // Notices posted from here on stay queued.
  if (whileRunning) whileRunning();
  handlers->OnClose();
  Record("loopend");
}

void FakePlatform::MoveOutOfSight() { Record("outofsight main-window"); }

void FakePlatform::SetTrimTimerEnabled(bool enabled) {
  if (enabled != trimTimerEnabled) Record(std::string("trimtimer ") + (enabled ? "on" : "off"));
  trimTimerEnabled = enabled;
}

void FakePlatform::SetRetryTimerEnabled(bool enabled) {
  if (enabled != retryTimerEnabled) Record(std::string("retrytimer ") + (enabled ? "on" : "off"));
  retryTimerEnabled = enabled;
}

void FakePlatform::StartKeyMapTimer(std::uint32_t milliseconds) {
  Record("keymaptimer start " + std::to_string(milliseconds));
  // The due time is absolute: 200 ms at tick 1000 gives 1200, and a later start replaces it.
  keyMapTimerDue = tick + milliseconds;
}

void FakePlatform::ShowError(const char* utf8Text) {
  Record(std::string("errorbox ") + utf8Text);
  if (whileErrorBoxOpen) whileErrorBoxOpen();
}

// Logged when posted: where the post comes among the other calls is what a test looks at.
void FakePlatform::PostNotice(const char* utf8Text) {
  Record(std::string("notice ") + utf8Text);
  notices.emplace_back(utf8Text);
}

void FakePlatform::EndNotice() {
  Record("endnotice");
  ++endedNotices;
}

FileStatus FakePlatform::ReadFile(const char* path, std::size_t maxBytes, Text& bytes) {
  filesRead.push_back(path);
  const auto it = files.find(path);
  if (it == files.end()) return FileStatus::Missing;
  // With lockedReads at 2, two reads report InUse and the third gets the real outcome. The
  // caller's bytes are left alone unless the result is Read.
  if (it->second.lockedReads > 0) {
    --it->second.lockedReads;
    return FileStatus::InUse;
  }
  if (it->second.status != FileStatus::Read) return it->second.status;
  if (it->second.bytes.size() > maxBytes) return FileStatus::TooLarge;
  bytes.Clear();
  bytes.Append(it->second.bytes);
  return FileStatus::Read;
}

std::uint32_t FakePlatform::FileStamp(const char* path) {
  // Taking a stamp uses up no locked read and adds nothing to filesRead.
  const auto it = files.find(path);
  if (it == files.end()) return 0;
  return keymap::FileDigest(it->second.status, "", it->second.bytes);
}

void FakePlatform::WatchFolders(std::span<const Text, kWatchedFolders> folders) {
  for (const Text& folder : folders) watchedFolders.emplace_back(folder.View());
}

std::uintptr_t FakePlatform::WindowInFront() {
  ++windowInFrontQueries;
  return windowInFront;
}

Text FakePlatform::ProgramFileName(std::uintptr_t window) {
  programFileNameQueries.push_back(window);
  const auto it = programOfWindow.find(window);
  if (it == programOfWindow.end()) return {};
  return Text(it->second);
}

}  // namespace nubric
