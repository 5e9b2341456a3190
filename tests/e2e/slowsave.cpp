// Saves a file in two steps with a pause between, keeping it open all along, as a program that
// writes its output as it goes does:
//
//   slowsave.exe PATH MILLISECONDS FIRST REST
//
// Makes PATH anew (or empties it), shared for reading only, as an editor opens the file it saves;
// writes FIRST, flushes it and writes "first step" to its output; waits that long; writes REST,
// closes the file and writes "saved". Both texts go out as UTF-8, each "|" in them as a line end
// (CR LF), so that a step may end inside a line or at the end of one. A file it cannot make or
// write is "error N" (the system's error code) and exit status 1.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

bool WriteText(HANDLE file, const wchar_t* text) {
  char bytes[8192];
  int size = 0;
  for (const wchar_t* c = text; *c != L'\0'; ++c) {
    if (*c == L'|') {
      if (size + 2 > static_cast<int>(sizeof bytes)) return false;
      bytes[size++] = '\r';
      bytes[size++] = '\n';
      continue;
    }
    const int added = WideCharToMultiByte(CP_UTF8, 0, c, 1, bytes + size,
                                          static_cast<int>(sizeof bytes) - size, nullptr, nullptr);
    if (added <= 0) return false;
    size += added;
  }
  DWORD written = 0;
  return WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr) != 0 &&
         written == static_cast<DWORD>(size);
}

int Failed() {
  std::printf("error %lu\n", GetLastError());
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) {
    std::fputs("usage: slowsave PATH MILLISECONDS FIRST REST\n", stderr);
    return 2;
  }
  const HANDLE file = CreateFileW(argv[1], GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failed();
  if (!WriteText(file, argv[3]) || !FlushFileBuffers(file)) return Failed();
  std::puts("first step");
  std::fflush(stdout);
  Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
  if (!WriteText(file, argv[4])) return Failed();
  CloseHandle(file);
  std::puts("saved");
  std::fflush(stdout);
  return 0;
}
