/*
 * Simulates the Win32 and form calls a program makes, holding handles, atoms, hot keys, mutexes,
 * memory blocks and forms in memory. Calls with an effect append a line to calls whose first word
 * is its kind, which is what Log filters by; queries answer from fields. Handles from NewHandle
 * stay in openHandles until CloseHandle, so leftovers show. CreateForm has to hand over Form1's
 * events before RunApplication, which then calls them in order around the test's hook.
 */
#include "fake/fake_seam.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/form_rules.h"

namespace nubric {

// The low byte is the virtual key and 0x100 means Shift, as VkKeyScanA packs them: 'a' gives 0x41,
// 'A' 0x141 and '~' 0x1C0. Letters use their upper-case code as the key. -1 means no key types the
// character.
std::int16_t UsLayoutVkKeyScan(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  constexpr std::int16_t kShift = 0x100;
  if (c >= 'a' && c <= 'z') return static_cast<std::int16_t>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return static_cast<std::int16_t>(kShift | c);
  if (c >= '0' && c <= '9') return static_cast<std::int16_t>(c);
  static constexpr struct {
    char plain, shifted;
    std::int16_t vk;
  } kPunctuation[] = {
      {'`', '~', 0xC0}, {'-', '_', 0xBD},  {'=', '+', 0xBB}, {'[', '{', 0xDB},
      {']', '}', 0xDD}, {'\\', '|', 0xDC}, {';', ':', 0xBA}, {'\'', '"', 0xDE},
      {',', '<', 0xBC}, {'.', '>', 0xBE},  {'/', '?', 0xBF},
  };
  for (const auto& p : kPunctuation) {
    if (ch == p.plain) return p.vk;
    if (ch == p.shifted) return static_cast<std::int16_t>(kShift | p.vk);
  }
  static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
  // The index is the digit under the symbol: '@' at 2 gives 0x132. Stopping at 10 keeps the
  // string's terminator out, so '\0' falls through to -1.
  for (int digit = 0; digit < 10; ++digit) {
    if (ch == kShiftedDigits[digit]) return static_cast<std::int16_t>(kShift | ('0' + digit));
  }
  if (ch == ' ') return 0x20;
  return -1;
}

// The gap from 0xA0 to 0xDF matters: half-width katakana there are single bytes, so 0xB1 stands
// alone while 0x83 takes the next byte with it.
bool Cp932IsLeadByte(std::uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

namespace {

const char* FormName(FormId form) {
  switch (form) {
    case FormId::Form1: return "Form1";
    case FormId::frm_msg: return "frm_msg";
    case FormId::frm_msg2: return "frm_msg2";
  }
  return "?";
}

}  // namespace

FakeSeam::FakeSeam() {
  auto& form1 = Form(FormId::Form1);
  form1.clientWidth = 193;
  form1.clientHeight = 98;
  // Form1's outer size exceeds its client area by 6 by 22, giving 199 by 120; the two banners have
  // outer and client sizes alike. SetClientWidth and SetClientHeight carry these differences
  // forward.
  form1.width = 193 + 6;
  form1.height = 98 + 22;
  auto& msg = Form(FormId::frm_msg);
  msg.clientWidth = msg.width = 149;
  msg.clientHeight = msg.height = 48;
  msg.caption = "ON";
  auto& msg2 = Form(FormId::frm_msg2);
  msg2.clientWidth = msg2.width = 115;
  msg2.clientHeight = msg2.height = 23;
  msg2.caption = "メモリー整理中";
}

void FakeSeam::Record(std::string line) { calls.push_back(std::move(line)); }

// A closed value is not given out again, so a stale handle cannot be taken for a newer one.
HandleRef FakeSeam::NewHandle() {
  const HandleRef handle = nextHandle_;
  nextHandle_ += 4;
  openHandles.insert(handle);
  return handle;
}

std::string FakeSeam::Log(std::initializer_list<std::string_view> kinds) const {
  std::string out;
  for (const auto& line : calls) {
    // A line without a space, such as "run", yields npos and is compared whole. Kinds match the
    // whole word, so Log({"down", "up"}) turns a tap of key 65 into "down 65, up 65"; an empty
    // list takes every line.
    const std::string_view word = std::string_view(line).substr(0, line.find(' '));
    bool wanted = kinds.size() == 0;
    for (auto kind : kinds) wanted = wanted || word == kind;
    if (!wanted) continue;
    if (!out.empty()) out += ", ";
    out += line;
  }
  return out;
}

// Only the history goes: atoms, registrations, open handles, blocks, forms and tick carry over, so
// a test can clear after setup and log the next step alone.
void FakeSeam::ClearLog() {
  calls.clear();
  keyEvents.clear();
}

int FakeSeam::AtomReferences(std::string_view name) const {
  for (const auto& [atom, entry] : atoms) {
    if (entry.name == name) return entry.references;
  }
  return 0;
}

void FakeSeam::KeybdEvent(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags) {
  keyEvents.push_back({vk, scan, flags});
  Record(std::string((flags & kKeyEventKeyUp) ? "up " : "down ") + std::to_string(vk));
}

// Set-1 scan codes of the US keyboard for the keys the tests use; 0 for the rest, as
// MapVirtualKeyA gives for keys the layout lacks.
std::uint8_t FakeSeam::MapVirtualKeyToScan(std::uint8_t vk) {
  if (vk >= 'A' && vk <= 'Z') {
    static constexpr std::uint8_t kLetters[] = {
        0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
        0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    return kLetters[vk - 'A'];
  }
  // 1 to 9 run from 0x02 to 0x0A. 0 sits after 9 on the keyboard, at 0x0B, but before 1 in key
  // codes, so it has its own case below.
  if (vk >= '1' && vk <= '9') return static_cast<std::uint8_t>(0x02 + (vk - '1'));
  if (vk >= 0x70 && vk <= 0x79) return static_cast<std::uint8_t>(0x3B + (vk - 0x70));
  switch (vk) {
    case '0': return 0x0B;
    case 0x08: return 0x0E;  // Backspace
    case 0x09: return 0x0F;  // Tab
    case 0x0D: return 0x1C;  // Enter
    case 0x10: return 0x2A;  // Shift
    case 0x11: return 0x1D;  // Ctrl
    case 0x12: return 0x38;  // Alt
    case 0x14: return 0x3A;  // Caps Lock
    case 0x1B: return 0x01;  // Esc
    case 0x20: return 0x39;  // Space
    // Page Up to Delete share their codes with the number pad; the extended-key flag, not the scan
    // code, tells them apart.
    case 0x21: return 0x49;  // Page Up
    case 0x22: return 0x51;  // Page Down
    case 0x23: return 0x4F;  // End
    case 0x24: return 0x47;  // Home
    case 0x25: return 0x4B;  // Left
    case 0x26: return 0x48;  // Up
    case 0x27: return 0x4D;  // Right
    case 0x28: return 0x50;  // Down
    case 0x2D: return 0x52;  // Insert
    case 0x2E: return 0x53;  // Delete
    case 0x90: return 0x45;  // Num Lock
    case 0x91: return 0x46;  // Scroll Lock
    case 0xBA: return 0x27;
    case 0xBB: return 0x0D;
    case 0xBC: return 0x33;
    case 0xBD: return 0x0C;
    case 0xBE: return 0x34;
    case 0xBF: return 0x35;
    case 0xC0: return 0x29;
    case 0xDB: return 0x1A;
    case 0xDC: return 0x2B;
    case 0xDD: return 0x1B;
    case 0xDE: return 0x28;
    default: return 0;
  }
}

std::int16_t FakeSeam::VkKeyScanA(char ch) { return layout(ch); }

bool FakeSeam::IsDBCSLeadByte(std::uint8_t byte) { return leadByte(byte); }

WindowRef FakeSeam::GetForegroundWindow() { return foregroundWindow; }

std::uint32_t FakeSeam::GetWindowThreadProcessId(WindowRef window, std::uint32_t* processId) {
  // No foreground window yields 0 for both ids. Any other window gets the same two configured ids,
  // whatever its value.
  if (window == 0) {
    if (processId) *processId = 0;
    return 0;
  }
  if (processId) *processId = foregroundProcess;
  return foregroundThread;
}

std::uint32_t FakeSeam::GetCurrentThreadId() { return currentThread; }

bool FakeSeam::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) {
  Record("attach " + std::to_string(from) + " " + std::to_string(to) + " " + (attach ? "1" : "0"));
  // Thread 0, which GetWindowThreadProcessId returns for no window, and a thread attached to
  // itself are refused whatever attachSucceeds says. The attempt is already logged.
  if (to == 0 || from == to) return false;
  return attachSucceeds;
}

HandleRef FakeSeam::OpenProcess(std::uint32_t access, bool inherit, std::uint32_t processId) {
  char line[96];
  std::snprintf(line, sizeof line, "openprocess 0x%X %d %u", static_cast<unsigned>(access),
                inherit ? 1 : 0, static_cast<unsigned>(processId));
  Record(line);
  if (!openProcessSucceeds || processId == 0) return 0;
  return NewHandle();
}

void FakeSeam::WaitForInputIdle(HandleRef process, std::uint32_t milliseconds) {
  Record("waitidle " + std::to_string(process) + " " + std::to_string(milliseconds));
}

void FakeSeam::CloseHandle(HandleRef handle) {
  Record("closehandle " + std::to_string(handle));
  openHandles.erase(handle);
}

WindowRef FakeSeam::GetFocus() { return focusWindow; }

void FakeSeam::PostMessageA(WindowRef window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) {
  char line[96];
  // wParam is printed in decimal and lParam as its unsigned bit pattern, so -1 reads
  // 0xFFFFFFFFFFFFFFFF.
  std::snprintf(line, sizeof line, "post 0x%llX 0x%X %llu 0x%llX",
                static_cast<unsigned long long>(window), static_cast<unsigned>(message),
                static_cast<unsigned long long>(wParam), static_cast<unsigned long long>(lParam));
  Record(line);
}

std::uint16_t FakeSeam::GlobalAddAtomA(const char* name) {
  if (atomsFail) {
    Record(std::string("addatom ") + name + " 0");
    return 0;
  }
  // A known name gets its atom back with one more reference, so two adds need two deletes before
  // the entry goes.
  for (auto& [atom, entry] : atoms) {
    if (entry.name == name) {
      ++entry.references;
      Record(std::string("addatom ") + name + " " + std::to_string(atom));
      return atom;
    }
  }
  const std::uint16_t atom = nextAtom_++;
  atoms[atom] = {name, 1};
  Record(std::string("addatom ") + name + " " + std::to_string(atom));
  return atom;
}

void FakeSeam::GlobalDeleteAtom(std::uint16_t atom) {
  Record("deleteatom " + std::to_string(atom));
  auto it = atoms.find(atom);
  if (it == atoms.end()) {
    ++deleteAtomOfUnknown;
    return;
  }
  // At zero the entry goes: a further delete counts in deleteAtomOfUnknown, and adding the name
  // again gives a new number.
  if (--it->second.references == 0) atoms.erase(it);
}

bool FakeSeam::RegisterHotKey(WindowRef window, std::int32_t id, std::uint32_t modifiers,
                              std::uint32_t vk) {
  Record("register " + std::to_string(id) + " " + std::to_string(modifiers) + " " +
         std::to_string(vk));
  // A key held elsewhere blocks every modifier combination, and an id can be taken once whatever
  // the window. The loop then refuses the same combination under another id: with key 65 and
  // modifiers 2 registered as id 1, id 2 fails for the same pair but not for modifiers 3.
  if (hotKeysHeldElsewhere.count(vk) || registrations.count(id)) return false;
  for (const auto& [otherId, r] : registrations) {
    if (r.vk == vk && r.modifiers == modifiers) return false;
  }
  registrations[id] = {window, modifiers, vk};
  return true;
}

void FakeSeam::UnregisterHotKey(WindowRef window, std::int32_t id) {
  Record("unregister " + std::to_string(id));
  auto it = registrations.find(id);
  // An id given with another window stays registered.
  if (it != registrations.end() && it->second.window == window) registrations.erase(it);
}

std::uint32_t FakeSeam::GetTickCount() { return tick; }

void FakeSeam::Sleep(std::uint32_t milliseconds) {
  Record("sleep " + std::to_string(milliseconds));
  tick += milliseconds;
}

StartupRecord FakeSeam::GetStartupInfoA() { return startupRecord; }

bool FakeSeam::CreateProcessA(const char* applicationName, const char* commandLine,
                              bool inheritHandles, std::uint32_t creationFlags,
                              const StartupRecord& startup, ProcessInformation* info) {
  char line[512];
  std::snprintf(line, sizeof line,
                "createprocess app=%s cmd=%s inherit=%d flags=0x%X startflags=0x%X x=%u y=%u "
                "show=%u",
                applicationName ? applicationName : "null", commandLine ? commandLine : "null",
                inheritHandles ? 1 : 0, static_cast<unsigned>(creationFlags),
                static_cast<unsigned>(startup.dwFlags), static_cast<unsigned>(startup.dwX),
                static_cast<unsigned>(startup.dwY), static_cast<unsigned>(startup.wShowWindow));
  Record(line);
  lastStartup = startup;
  // On failure info is left unwritten, and neither handles nor a process id are used up.
  if (!createProcessSucceeds || commandLine == nullptr || *commandLine == '\0') return false;
  info->hProcess = NewHandle();
  info->hThread = NewHandle();
  info->dwProcessId = nextProcessId_++;
  info->dwThreadId = info->dwProcessId + 1;
  return true;
}

std::string FakeSeam::GetSystemDirectoryA() { return systemDirectory; }

HandleRef FakeSeam::OpenMutexA(std::uint32_t access, bool inherit, const char* name) {
  char line[128];
  std::snprintf(line, sizeof line, "openmutex 0x%X %d %s", static_cast<unsigned>(access),
                inherit ? 1 : 0, name);
  Record(line);
  // Opens only what exists: an absent name gives 0 and is not added.
  return existingMutexes.count(name) ? NewHandle() : 0;
}

MutexResult FakeSeam::CreateMutexA(const char* name) {
  Record(std::string("createmutex ") + name);
  // Looked up before the insert, which would otherwise make every name look existing. Names stay
  // after their handles are closed, so a second create reports true; the caller gets a handle to
  // close in both cases.
  const bool existed = createMutexReportsExisting || existingMutexes.count(name) > 0;
  existingMutexes.insert(name);
  return {NewHandle(), existed};
}

std::string FakeSeam::ParamStr(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= args.size()) return "";
  return args[static_cast<std::size_t>(position)];
}

void FakeSeam::CharUpperBuffA(std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    // Changing the trail byte of 0x83 0x61 to 0x41 would make it another character, so pairs are
    // stepped over. A final lead byte without a trail fails the bound and passes through, being no
    // ASCII letter.
    if (Cp932IsLeadByte(c) && i + 1 < text.size()) {
      ++i;
      continue;
    }
    if (c >= 'a' && c <= 'z') text[i] = static_cast<char>(c - 'a' + 'A');
  }
}

void* FakeSeam::GlobalAlloc(std::uint32_t flags, std::size_t bytes) {
  if (!globalAllocSucceeds) {
    Record("globalalloc " + std::to_string(flags) + " " + std::to_string(bytes) + " null");
    return nullptr;
  }
  void* block = std::malloc(bytes);
  if (block == nullptr) {
    Record("globalalloc " + std::to_string(flags) + " " + std::to_string(bytes) + " null");
    return nullptr;
  }
  if (poisonBlocks) std::memset(block, 0xA5, bytes);
  blocks_[block] = bytes;
  Record("globalalloc " + std::to_string(flags) + " " + std::to_string(bytes) + " ok");
  return block;
}

void FakeSeam::GlobalFree(void* block) {
  auto it = blocks_.find(block);
  if (it == blocks_.end()) {
    Record("globalfree unknown");
    return;
  }
  // Without poisonBlocks the contents are not read. With it, size 0 is settled before bytes[0] is
  // touched, and a 1-byte block is decided by that byte alone.
  const auto* bytes = static_cast<const unsigned char*>(block);
  // Every byte equals the first exactly when the block equals itself shifted by one byte; one
  // memcmp over 600 MiB is seconds faster than a byte loop in the sanitized debug build.
  const bool allZero = !poisonBlocks || it->second == 0 ||
                       (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, it->second - 1) == 0);
  Record(std::string("globalfree ") + (poisonBlocks ? (allZero ? "zeroed" : "not-zeroed") : "ok"));
  std::free(block);
  blocks_.erase(it);
}

void FakeSeam::ApplicationInitialize() { Record("appinit"); }

void FakeSeam::SetApplicationTitle(const std::string& utf8Title) {
  applicationTitle = utf8Title;
  Record("title " + utf8Title);
}

void FakeSeam::CreateForm(FormId form, FormEvents* events) {
  Record(std::string("createform ") + FormName(form));
  Form(form).created = true;
  // Kept as a bare pointer, so events must live until the run is over; null means a form without
  // handlers.
  Form(form).events = events;
}

void FakeSeam::RunApplication() {
  Record("run");
  FormEvents* events = Form(FormId::Form1).events;
  // OnShow runs while the form still counts as not visible; OnActivate sees it shown.
  if (events) events->OnShow();
  Form(FormId::Form1).visible = true;
  Form(FormId::Form1).shownBefore = true;
  if (events) events->OnActivate();
  if (whileRunning) whileRunning();
  if (events) events->OnClose();
  Record("loopend");
}

WindowRef FakeSeam::FormHandle(FormId form) { return 0x100 + static_cast<WindowRef>(form) * 0x10; }

void FakeSeam::SetClientWidth(FormId form, std::int32_t width) {
  auto& f = Form(form);
  // The outer width moves by the same amount, so it must be worked out before clientWidth changes:
  // Form1 going from 193 to 200 goes from 199 to 206 outside.
  f.width += width - f.clientWidth;
  f.clientWidth = width;
  Record(std::string("clientwidth ") + FormName(form) + " " + std::to_string(width));
}

void FakeSeam::SetClientHeight(FormId form, std::int32_t height) {
  auto& f = Form(form);
  f.height += height - f.clientHeight;
  f.clientHeight = height;
  Record(std::string("clientheight ") + FormName(form) + " " + std::to_string(height));
}

void FakeSeam::SetLeft(FormId form, std::int32_t left) {
  Form(form).left = left;
  Record(std::string("left ") + FormName(form) + " " + std::to_string(left));
}

void FakeSeam::SetTop(FormId form, std::int32_t top) {
  Form(form).top = top;
  Record(std::string("top ") + FormName(form) + " " + std::to_string(top));
}

std::int32_t FakeSeam::Width(FormId form) { return Form(form).width; }

std::int32_t FakeSeam::Height(FormId form) { return Form(form).height; }

// Like the form layer, the ON/OFF banner is centred on the screen at its first showing.
void FakeSeam::ShowForm(FormId form) {
  auto& f = Form(form);
  // Positions set before the first showing are overwritten for this form; later showings keep
  // them, as HideForm leaves shownBefore set. Centring uses the size at this moment and adds no
  // left or top lines to the log.
  if (form == FormId::frm_msg && !f.shownBefore) {
    f.left = win32::CentredOrigin(screenWidth, f.width);
    f.top = win32::CentredOrigin(screenHeight, f.height);
  }
  f.visible = true;
  f.shownBefore = true;
  Record(std::string("show ") + FormName(form));
}

void FakeSeam::HideForm(FormId form) {
  Form(form).visible = false;
  Record(std::string("hide ") + FormName(form));
}

std::string FakeSeam::PanelCaption(FormId form) { return Form(form).caption; }

void FakeSeam::SetPanelCaption(FormId form, const std::string& utf8Caption) {
  Form(form).caption = utf8Caption;
  Record(std::string("caption ") + FormName(form) + " " + utf8Caption);
}

void FakeSeam::PaintPanelNow(FormId form) { Record(std::string("paint ") + FormName(form)); }

void FakeSeam::SetTopmostNoActivate(FormId form) {
  Record(std::string("topmost ") + FormName(form));
}

void FakeSeam::SetTimer1Enabled(bool enabled) {
  if (enabled != timer1Enabled) Record(std::string("timer1 ") + (enabled ? "on" : "off"));
  timer1Enabled = enabled;
}

std::int32_t FakeSeam::ScreenWidth() { return screenWidth; }

std::int32_t FakeSeam::ScreenHeight() { return screenHeight; }

}  // namespace nubric
