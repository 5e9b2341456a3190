#include "fake/fake_platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/form_facts.h"
#include "platform/form_rules.h"

namespace nubric {

FakeBanner::FakeBanner(CallLog& log, std::string name, const form_facts::FormFacts& facts,
                       const char* caption, std::function<void(FakeBanner&)> atFirstShow)
    : width(facts.clientWidth),
      height(facts.clientHeight),
      caption(caption),
      log_(log),
      name_(std::move(name)),
      atFirstShow_(std::move(atFirstShow)) {}

void FakeBanner::SetLeft(std::int32_t value) {
  left = value;
  log_.Record("left " + name_ + " " + std::to_string(value));
}

void FakeBanner::SetTop(std::int32_t value) {
  top = value;
  log_.Record("top " + name_ + " " + std::to_string(value));
}

void FakeBanner::Show() {
  if (!shownBefore_ && atFirstShow_) atFirstShow_(*this);
  shownBefore_ = true;
  visible = true;
  log_.Record("show " + name_);
}

void FakeBanner::Hide() {
  visible = false;
  log_.Record("hide " + name_);
}

std::size_t FakeBanner::Caption(char* buffer, std::size_t capacity) {
  caption.copy(buffer, capacity);
  return caption.size();
}

void FakeBanner::SetCaption(const char* utf8) {
  caption = utf8;
  log_.Record("caption " + name_ + " " + caption);
}

void FakeBanner::PaintNow() { log_.Record("paint " + name_); }

void FakeBanner::MakeTopmost() { log_.Record("topmost " + name_); }

// Like the form layer, the ON/OFF banner is centred on the screen at its first showing.
FakePlatform::FakePlatform()
    : mainClientWidth(form_facts::kMainForm.clientWidth),
      mainClientHeight(form_facts::kMainForm.clientHeight),
      toggleBanner(*this, "toggle-banner", form_facts::kToggleBanner,
                   form_facts::kToggleBannerPanel.caption,
                   [this](FakeBanner& banner) {
                     banner.left = CentredOrigin(screenWidth, banner.width);
                     banner.top = CentredOrigin(screenHeight, banner.height);
                   }),
      memoryBanner(*this, "memory-banner", form_facts::kMemoryBanner,
                   form_facts::kMemoryBannerPanel.caption, nullptr) {}

Platform FakePlatform::Bundle() {
  return {.keyboard = *this,
          .hotKeys = *this,
          .clock = *this,
          .processes = *this,
          .mutex = *this,
          .commandLine = *this,
          .memory = *this,
          .application = *this,
          .mainForm = *this,
          .toggleBanner = toggleBanner,
          .memoryBanner = memoryBanner,
          .screen = *this,
          .errorBox = *this,
          .notices = *this,
          .files = *this,
          .codePage = codePage};
}

int FakePlatform::AtomReferences(std::string_view name) const {
  for (const auto& [atom, entry] : atoms) {
    if (entry.name == name) return entry.references;
  }
  return 0;
}

std::uint16_t FakePlatform::AddGlobalAtom(const char* name) {
  std::uint16_t atom = 0;
  if (!atomsFail) {
    for (auto& [existing, entry] : atoms) {
      if (entry.name == name) atom = existing;
    }
    if (atom != 0) {
      ++atoms[atom].references;
    } else {
      atom = nextAtom_++;
      atoms[atom] = {name, 1};
    }
  }
  Record(std::string("addatom ") + name + " " + std::to_string(atom));
  return atom;
}

void FakePlatform::DeleteGlobalAtom(std::uint16_t atom) {
  Record("deleteatom " + std::to_string(atom));
  auto it = atoms.find(atom);
  if (it == atoms.end()) {
    ++deleteAtomOfUnknown;
    return;
  }
  if (--it->second.references == 0) atoms.erase(it);
}

bool FakePlatform::RegisterHotKey(WindowRef window, std::int32_t id, std::uint32_t modifiers,
                                  std::uint32_t vk) {
  Record("register " + std::to_string(id) + " " + std::to_string(modifiers) + " " +
         std::to_string(vk));
  if (hotKeysHeldElsewhere.count(vk) || registrations.count(id)) return false;
  for (const auto& [otherId, r] : registrations) {
    if (r.vk == vk && r.modifiers == modifiers) return false;
  }
  registrations[id] = {window, modifiers, vk};
  return true;
}

void FakePlatform::UnregisterHotKey(WindowRef window, std::int32_t id) {
  Record("unregister " + std::to_string(id));
  auto it = registrations.find(id);
  if (it != registrations.end() && it->second.window == window) registrations.erase(it);
}

void FakePlatform::Sleep(std::uint32_t milliseconds) {
  Record("sleep " + std::to_string(milliseconds));
  tick += milliseconds;
}

bool FakePlatform::StartProcess(const char* commandLineText, std::uint32_t creationFlags,
                                const WindowPlacement* placement, StartedProcess& started) {
  char line[512];
  char where[64] = "none";
  if (placement != nullptr) {
    std::snprintf(where, sizeof where, "show %u at %u,%u",
                  static_cast<unsigned>(placement->showCommand),
                  static_cast<unsigned>(placement->x), static_cast<unsigned>(placement->y));
  }
  std::snprintf(line, sizeof line, "createprocess cmd=%s flags=0x%X placement=%s", commandLineText,
                static_cast<unsigned>(creationFlags), where);
  Record(line);
  if (!startSucceeds || *commandLineText == '\0') return false;
  started.process = NewHandle();
  started.thread = NewHandle();
  started.processId = nextProcessId_++;
  return true;
}

std::size_t FakePlatform::SystemDirectory(char* buffer, std::size_t capacity) {
  if (systemDirectory.size() > capacity) return 0;
  systemDirectory.copy(buffer, capacity);
  return systemDirectory.size();
}

HandleRef FakePlatform::OpenExistingMutex(std::uint32_t access, const char* name) {
  char line[128];
  std::snprintf(line, sizeof line, "openmutex 0x%X %s", static_cast<unsigned>(access), name);
  Record(line);
  return existingMutexes.count(name) ? NewHandle() : 0;
}

MutexCreation FakePlatform::CreateInstanceMutex(const char* name) {
  Record(std::string("createmutex ") + name);
  const bool existed = createMutexFindsExisting || existingMutexes.count(name) > 0;
  existingMutexes.insert(name);
  NewHandle();
  return existed ? MutexCreation::FoundExisting : MutexCreation::Created;
}

void FakePlatform::ToUpperAnsi(char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<std::uint8_t>(text[i]);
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
  if (it == blocks_.end()) {
    Record("free unknown");
    return;
  }
  const auto* bytes = static_cast<const unsigned char*>(block);
  // Every byte equals the first exactly when the block equals itself shifted by one byte; one
  // memcmp over 600 MiB is seconds faster than a byte loop in the sanitized debug build.
  const bool allZero = !poisonBlocks || it->second == 0 ||
                       (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, it->second - 1) == 0);
  Record(std::string("free ") + (poisonBlocks ? (allZero ? "zeroed" : "not-zeroed") : "ok"));
  std::free(block);
  blocks_.erase(it);
}

void FakePlatform::SetTitle(const char* utf8) {
  applicationTitle = utf8;
  Record("title " + applicationTitle);
}

void FakePlatform::CreateMainForm(MainFormEvents& events) {
  Record("createform main-form");
  mainFormCreated = true;
  mainFormEvents = &events;
}

void FakePlatform::CreateToggleBanner() {
  Record("createform toggle-banner");
  toggleBanner.created = true;
}

void FakePlatform::CreateMemoryBanner() {
  Record("createform memory-banner");
  memoryBanner.created = true;
}

void FakePlatform::Run() {
  Record("run");
  if (mainFormEvents) mainFormEvents->FormShow();
  mainFormVisible = true;
  if (mainFormEvents) mainFormEvents->FormActivate();
  for (; !notices.empty(); notices.erase(notices.begin())) {
    if (whileNoticeOpen) whileNoticeOpen();
  }
  if (whileRunning) whileRunning();
  if (mainFormEvents) mainFormEvents->FormClose();
  Record("loopend");
}

void FakePlatform::SetClientWidth(std::int32_t width) {
  mainClientWidth = width;
  Record("clientwidth main-form " + std::to_string(width));
}

void FakePlatform::SetClientHeight(std::int32_t height) {
  mainClientHeight = height;
  Record("clientheight main-form " + std::to_string(height));
}

void FakePlatform::SetTop(std::int32_t top) { Record("top main-form " + std::to_string(top)); }

void FakePlatform::SetTrimTimerEnabled(bool enabled) {
  if (enabled != trimTimerEnabled) Record(std::string("trimtimer ") + (enabled ? "on" : "off"));
  trimTimerEnabled = enabled;
}

void FakePlatform::SetRetryTimerEnabled(bool enabled) {
  if (enabled != retryTimerEnabled) Record(std::string("retrytimer ") + (enabled ? "on" : "off"));
  retryTimerEnabled = enabled;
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

FileStatus FakePlatform::ReadFile(const char* path, std::size_t maxBytes, Text& bytes) {
  filesRead.push_back(path);
  const auto it = files.find(path);
  if (it == files.end()) return FileStatus::Missing;
  if (it->second.status != FileStatus::Read) return it->second.status;
  if (it->second.bytes.size() > maxBytes) return FileStatus::TooLarge;
  bytes.Clear();
  bytes.Append(it->second.bytes);
  return FileStatus::Read;
}

}  // namespace nubric
