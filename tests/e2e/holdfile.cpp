// Holds a file open without sharing it, as a backup tool, a sync client or a virus scanner does
// with a file just saved:
//
//   holdfile.exe PATH MILLISECONDS
//
// Opens PATH with share mode 0, so that no other program may open it meanwhile, writes "held" to
// its output, keeps it that long, closes it and writes "let go". A file it cannot open is
// "error N" (the system's error code) and exit status 1.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: holdfile PATH MILLISECONDS\n", stderr);
    return 2;
  }
  const HANDLE file =
      CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::printf("error %lu\n", GetLastError());
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
  CloseHandle(file);
  std::puts("let go");
  std::fflush(stdout);
  return 0;
}
