// The hands and eyes of the end-to-end tests inside Wine: injects key presses, closes, lists and
// inspects windows, waits for window states, and brings a window to the foreground.
//
//   inject.exe <command> [arguments]  one command; exit code 0 on success, 1 on failure or timeout
//   inject.exe serve                  commands from stdin, one a line; each reply ends with a line
//                                     ". ok" or ". fail"
//   inject.exe launch SHOW EXE [ARG...]
//                                     starts EXE with the show command SHOW in its start-up record
//                                     (as a shortcut's "Run" setting gives it), waits until it ends
//                                     and exits with its exit code; killing this process ends EXE
//
// Commands (a window selector is a class name, "class=NAME", "title=TEXT" or "hwnd=HEX", the
// handle as window lines give it):
//   key TOKEN...           0xAE or 174: press and release; +VK: press; -VK: release; sleep=MS
//   stamp VK               presses and releases VK; prints "sent=T", the performance counter
//                          read just before the press
//   clock                  prints "ticks=T frequency=F": the performance counter and its rate
//   close SELECTOR         posts WM_CLOSE to the first matching top-level window
//   restore SELECTOR       posts WM_SYSCOMMAND SC_RESTORE to it, as a click on a minimized
//                          window's taskbar entry does
//   click X Y [right]      moves the pointer to X,Y on the screen and clicks there, with the
//                          left button or the right one
//   items HWND             a combo box's items, a line each, then "selected I dropped D"
//   focus HWND             the window with the keyboard focus in that window's thread
//   list                   every top-level window, one a line
//   state SELECTOR         the matching windows and their child windows
//   count SELECTOR         how many top-level windows match
//   wait SELECTOR COND MS  polls until COND holds, then prints the matching windows;
//                          COND: exists, gone, visible, hidden, minimized, foreground, top=N
//   foreground SELECTOR MS [STEADY_MS]
//                          brings the window to the front and to the foreground, as a user's
//                          switch does, taking it back whenever another window takes it, until it
//                          has stayed there STEADY_MS (default 0)
//   activate SELECTOR MS [STEADY_MS]
//                          the same without bringing it to the front: activated where it stands
//
// The performance counter is one clock for every Wine process on the machine (Wine reads the host's
// raw monotonic clock), so the key sink's receive times and the stamps compare directly.
//
// Window lines: "hwnd=H pid=P visible=V rect=L,T,R,B client=W,H style=S exstyle=X class=C title=T"
// (texts in UTF-8, styles in hex); child windows follow their owner's line with the prefix
// "child ". Texts are read with InternalGetWindowText, which sends no message: the program's
// thread may be asleep (the banner's second) while it is polled.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr DWORD kPollMs = 2;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
  return result;
}

void Print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256];
  const int length = GetClassNameW(window, name, 256);
  return std::wstring(name, length > 0 ? static_cast<size_t>(length) : 0);
}

std::wstring TextOf(HWND window) {
  wchar_t text[512];
  const int length = InternalGetWindowText(window, text, 512);
  return std::wstring(text, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string Describe(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  RECT client{};
  GetClientRect(window, &client);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  char head[256];
  std::snprintf(head, sizeof head,
                "hwnd=%p pid=%lu visible=%d rect=%ld,%ld,%ld,%ld client=%ld,%ld style=0x%08lX "
                "exstyle=0x%08lX id=%lld ",
                static_cast<void*>(window), pid, IsWindowVisible(window) ? 1 : 0, rect.left,
                rect.top, rect.right, rect.bottom, client.right, client.bottom,
                static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongW(window, GWL_EXSTYLE)),
                static_cast<long long>(GetWindowLongPtrW(window, GWLP_ID)));
  return head + ("class=" + Utf8(ClassOf(window))) + " title=" + Utf8(TextOf(window));
}

struct Selector {
  std::wstring className;
  std::wstring title;
  bool byTitle = false;
  HWND handle = nullptr;

  bool Matches(HWND window) const {
    if (handle != nullptr) return window == handle;
    return byTitle ? TextOf(window) == title : ClassOf(window) == className;
  }
};

HWND ParseHandle(const std::string& handle) {
  return reinterpret_cast<HWND>(static_cast<INT_PTR>(std::strtoull(handle.c_str(), nullptr, 16)));
}

Selector ParseSelector(const std::string& text) {
  Selector selector;
  if (text.rfind("title=", 0) == 0) {
    selector.byTitle = true;
    selector.title = Wide(text.substr(6));
  } else if (text.rfind("hwnd=", 0) == 0) {
    selector.handle = ParseHandle(text.substr(5));
  } else {
    selector.className = Wide(text.rfind("class=", 0) == 0 ? text.substr(6) : text);
  }
  return selector;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
  reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
  return TRUE;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> windows;
  EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> Matching(const Selector& selector) {
  std::vector<HWND> found;
  for (HWND window : TopLevelWindows()) {
    if (selector.Matches(window)) found.push_back(window);
  }
  return found;
}

HWND FirstMatching(const Selector& selector) {
  const std::vector<HWND> found = Matching(selector);
  return found.empty() ? nullptr : found.front();
}

void PrintWithChildren(HWND window) {
  Print(Describe(window));
  for (HWND child : ChildWindows(window)) Print("child " + Describe(child));
}

bool ParseVirtualKey(const std::string& text, BYTE& key) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 0);
  if (text.empty() || *end != '\0' || value == 0 || value > 255) return false;
  key = static_cast<BYTE>(value);
  return true;
}

bool Key(const std::vector<std::string>& tokens) {
  for (const std::string& token : tokens) {
    BYTE key = 0;
    if (token.rfind("sleep=", 0) == 0) {
      Sleep(static_cast<DWORD>(std::strtoul(token.c_str() + 6, nullptr, 10)));
    } else if ((token[0] == '+' || token[0] == '-') && ParseVirtualKey(token.substr(1), key)) {
      keybd_event(key, 0, token[0] == '+' ? 0 : KEYEVENTF_KEYUP, 0);
    } else if (ParseVirtualKey(token, key)) {
      keybd_event(key, 0, 0, 0);
      keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    } else {
      Print("bad key token: " + token);
      return false;
    }
  }
  Print("ok");
  return true;
}

// Types the text into the focus as characters, whatever the keyboard layout has keys for (the
// touch keyboard and the input methods send them so).
bool Type(const std::string& utf8) {
  for (const wchar_t unit : Wide(utf8)) {
    INPUT input[2] = {};
    for (int i = 0; i < 2; ++i) {
      input[i].type = INPUT_KEYBOARD;
      input[i].ki.wScan = unit;
      input[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, input, sizeof(INPUT));
    Sleep(20);
  }
  Print("ok");
  return true;
}

// The items of a combo box, by its handle as Describe prints it, a line each, then the index of
// the one selected (-1: none) and whether its list is open (1) or not (0).
bool Items(const std::string& handle) {
  const HWND box = ParseHandle(handle);
  const LRESULT count = SendMessageW(box, CB_GETCOUNT, 0, 0);
  if (count == CB_ERR) return false;
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t item[512] = {};
    if (SendMessageW(box, CB_GETLBTEXTLEN, i, 0) < 511)
      SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
    Print(Utf8(item));
  }
  Print("selected " + std::to_string(SendMessageW(box, CB_GETCURSEL, 0, 0)) + " dropped " +
        std::to_string(SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0)));
  return true;
}

// The window that has the keyboard focus in the thread of the window given by its handle.
bool Focus(const std::string& handle) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  const DWORD thread = GetWindowThreadProcessId(ParseHandle(handle), nullptr);
  if (thread == 0 || !GetGUIThreadInfo(thread, &info)) return false;
  Print(info.hwndFocus != nullptr ? Describe(info.hwndFocus) : std::string("no window"));
  return true;
}

bool Click(const std::string& x, const std::string& y, bool right) {
  SetCursorPos(std::atoi(x.c_str()), std::atoi(y.c_str()));
  Sleep(50);
  mouse_event(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  Sleep(50);
  mouse_event(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  Print("ok");
  return true;
}

long long Ticks() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

bool Stamp(const std::string& token) {
  BYTE key = 0;
  if (!ParseVirtualKey(token, key)) {
    Print("bad key token: " + token);
    return false;
  }
  const long long sent = Ticks();
  keybd_event(key, 0, 0, 0);
  keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
  Print("sent=" + std::to_string(sent));
  return true;
}

bool Clock() {
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  Print("ticks=" + std::to_string(Ticks()) + " frequency=" + std::to_string(frequency.QuadPart));
  return true;
}

bool Post(const Selector& selector, UINT message, WPARAM wparam) {
  HWND window = FirstMatching(selector);
  if (window == nullptr || !PostMessageW(window, message, wparam, 0)) {
    Print("none");
    return false;
  }
  Print("ok " + Describe(window));
  return true;
}

bool Holds(const Selector& selector, const std::string& condition) {
  HWND window = FirstMatching(selector);
  if (condition == "gone") return window == nullptr;
  if (window == nullptr) return false;
  if (condition == "exists") return true;
  if (condition == "visible") return IsWindowVisible(window) != FALSE;
  if (condition == "hidden") return IsWindowVisible(window) == FALSE;
  if (condition == "minimized") return IsIconic(window) != FALSE;
  if (condition == "foreground") return GetForegroundWindow() == window;
  if (condition.rfind("top=", 0) == 0) {
    RECT rect{};
    return GetWindowRect(window, &rect) &&
           rect.top == std::strtol(condition.c_str() + 4, nullptr, 10);
  }
  return false;
}

bool Wait(const Selector& selector, const std::string& condition, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  bool held = Holds(selector, condition);
  while (!held && GetTickCount() - start < timeoutMs) {
    Sleep(kPollMs);
    held = Holds(selector, condition);
  }
  Print(held ? "ok" : "timeout");
  for (HWND window : Matching(selector)) PrintWithChildren(window);
  return held;
}

// raise: as a user's switch on Windows does; without it the window is activated where it stands,
// as Wine without a window manager activates a window whatever way it is switched to.
bool Foreground(const Selector& selector, DWORD timeoutMs, DWORD steadyMs, bool raise) {
  const DWORD start = GetTickCount();
  HWND window = FirstMatching(selector);
  DWORD since = start;
  bool steady = false;
  while (window != nullptr) {
    const DWORD now = GetTickCount();
    if (GetForegroundWindow() != window) {
      since = now;
      // A user's switch on Windows (a click, Alt+Tab, the taskbar) brings the window to the
      // front of the z-order as it activates it; Wine without a window manager activates a
      // window where it stands.
      if (raise)
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      SetForegroundWindow(window);
    } else if (now - since >= steadyMs) {
      steady = true;
      break;
    }
    if (now - start >= timeoutMs) break;
    Sleep(kPollMs);
  }
  if (!steady) {
    const HWND front = GetForegroundWindow();
    Print("in front: " + (front != nullptr ? Describe(front) : std::string("no window")));
  }
  return steady;
}

bool Run(const std::vector<std::string>& args) {
  if (args.empty()) return false;
  const std::string& command = args[0];
  const size_t n = args.size();
  if (command == "key" && n >= 2) return Key({args.begin() + 1, args.end()});
  if (command == "stamp" && n == 2) return Stamp(args[1]);
  if (command == "type" && n == 2) return Type(args[1]);
  if (command == "items" && n == 2) return Items(args[1]);
  if (command == "focus" && n == 2) return Focus(args[1]);
  if (command == "clock" && n == 1) return Clock();
  if (command == "click" && (n == 3 || (n == 4 && args[3] == "right"))) {
    return Click(args[1], args[2], n == 4);
  }
  if (command == "close" && n == 2) return Post(ParseSelector(args[1]), WM_CLOSE, 0);
  if (command == "restore" && n == 2) {
    return Post(ParseSelector(args[1]), WM_SYSCOMMAND, SC_RESTORE);
  }
  if (command == "list" && n == 1) {
    for (HWND window : TopLevelWindows()) Print(Describe(window));
    return true;
  }
  if (command == "state" && n == 2) {
    const std::vector<HWND> windows = Matching(ParseSelector(args[1]));
    for (HWND window : windows) PrintWithChildren(window);
    return !windows.empty();
  }
  if (command == "count" && n == 2) {
    Print(std::to_string(Matching(ParseSelector(args[1])).size()));
    return true;
  }
  if (command == "wait" && n == 4) {
    return Wait(ParseSelector(args[1]), args[2], std::strtoul(args[3].c_str(), nullptr, 10));
  }
  if ((command == "foreground" || command == "activate") && (n == 3 || n == 4)) {
    return Foreground(ParseSelector(args[1]), std::strtoul(args[2].c_str(), nullptr, 10),
                      n == 4 ? std::strtoul(args[3].c_str(), nullptr, 10) : 0,
                      command == "foreground");
  }
  Print(
      "usage: key | type | stamp | clock | items | focus | click | close | restore | list | "
      "state | count | wait | foreground | activate | serve | launch");
  return false;
}

std::wstring QuotedCommandLine(const std::vector<std::string>& words) {
  std::wstring line;
  for (const std::string& word : words) {
    if (!line.empty()) line += L' ';
    line += word.find(' ') == std::string::npos ? Wide(word) : L'"' + Wide(word) + L'"';
  }
  return line;
}

// The program runs in a job that ends it when the job's last handle closes, which is when this
// process ends, however it ends: a harness that kills the launcher leaves no program behind.
int Launch(const std::string& show, const std::vector<std::string>& command) {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (job == nullptr ||
      !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    Print("no job object");
    return 1;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(std::strtoul(show.c_str(), nullptr, 0));
  PROCESS_INFORMATION process{};
  std::wstring line = QuotedCommandLine(command);
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                      nullptr, &startup, &process)) {
    Print("cannot start: " + Utf8(line));
    return 1;
  }
  AssignProcessToJobObject(job, process.hProcess);
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  Print("started pid=" + std::to_string(process.dwProcessId));
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(job);
  return static_cast<int>(code);
}

// Splits a line of the serve mode at spaces; a token in double quotes may hold spaces.
std::vector<std::string> SplitLine(const std::string& line) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size()) break;
    std::string token;
    bool quoted = false;
    while (i < line.size() && (quoted || line[i] != ' ')) {
      if (line[i] == '"') {
        quoted = !quoted;
      } else {
        token += line[i];
      }
      ++i;
    }
    tokens.push_back(token);
  }
  return tokens;
}

int Serve() {
  std::string line;
  for (int c = std::getchar(); c != EOF; c = std::getchar()) {
    if (c == '\r') continue;
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    const std::vector<std::string> tokens = SplitLine(line);
    line.clear();
    if (tokens.empty()) continue;
    if (tokens[0] == "quit") break;
    Print(Run(tokens) ? ". ok" : ". fail");
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Binary streams: the harness reads exact lines, and the serve mode's input is not a console.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(Utf8(argv[i]));
  if (args.size() == 1 && args[0] == "serve") return Serve();
  if (args.size() >= 3 && args[0] == "launch")
    return Launch(args[1], {args.begin() + 2, args.end()});
  return Run(args) ? 0 : 1;
}
