#include "win32/win32_writable_files.h"

#include <windows.h>

#include "win32/handles.h"
#include "win32/text.h"

namespace nubric::win32 {
namespace {

// The last error of a call that creates, writes or moves a file.
WriteStatus WriteFailure() {
  switch (::GetLastError()) {
    case ERROR_PATH_NOT_FOUND: return WriteStatus::NoFolder;
    case ERROR_ACCESS_DENIED: return WriteStatus::AccessDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return WriteStatus::DiskFull;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return WriteStatus::InUse;
    default: return WriteStatus::Failed;
  }
}

// A path that does not convert, or does not fit in memory, is written nowhere.
struct WidePath {
  explicit WidePath(const char* utf8) : converted(AppendWide(utf8, wide)) {}
  GrowableBuffer<wchar_t> wide;
  bool converted;
};

}  // namespace

// The key map is at most 64 KiB: one WriteFile takes it. FlushFileBuffers puts it on the disk
// before the move makes it the file in force, so that a power cut leaves the old file or the new
// one whole.
WriteStatus Win32WritableFiles::WriteWholeFile(const char* path, std::string_view bytes) {
  const WidePath widePath(path);
  if (!widePath.converted) return WriteStatus::Failed;
  const HANDLE created = ::CreateFileW(widePath.wide.CStr(), GENERIC_WRITE, 0, nullptr,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (created == INVALID_HANDLE_VALUE) return WriteFailure();
  const UniqueKernelObject file(created);
  DWORD written = 0;
  if (::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ==
          FALSE ||
      ::FlushFileBuffers(file.Get()) == FALSE) {
    return WriteFailure();
  }
  return written == bytes.size() ? WriteStatus::Done : WriteStatus::DiskFull;
}

// MOVEFILE_REPLACE_EXISTING renames over the old file in one step (the file system's rename),
// which ReplaceFileW does too but only over a file that exists; MOVEFILE_WRITE_THROUGH returns
// once the rename is on the disk. Wine 8 takes both flags, renames the same way, and refuses to
// replace a file that another program holds open with ERROR_ACCESS_DENIED; it does replace a
// read-only file, which Windows refuses.
WriteStatus Win32WritableFiles::MoveOver(const char* from, const char* to) {
  const WidePath wideFrom(from);
  const WidePath wideTo(to);
  if (!wideFrom.converted || !wideTo.converted) return WriteStatus::Failed;
  if (::MoveFileExW(wideFrom.wide.CStr(), wideTo.wide.CStr(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == FALSE) {
    return WriteFailure();
  }
  return WriteStatus::Done;
}

void Win32WritableFiles::RemoveFile(const char* path) {
  const WidePath widePath(path);
  if (widePath.converted) ::DeleteFileW(widePath.wide.CStr());
}

// A file of the folder's name fails as ERROR_ALREADY_EXISTS too.
WriteStatus Win32WritableFiles::MakeFolder(const char* path) {
  const WidePath widePath(path);
  if (!widePath.converted) return WriteStatus::Failed;
  if (::CreateDirectoryW(widePath.wide.CStr(), nullptr) != FALSE) return WriteStatus::Done;
  if (::GetLastError() != ERROR_ALREADY_EXISTS) return WriteFailure();
  const DWORD attributes = ::GetFileAttributesW(widePath.wide.CStr());
  const bool folder =
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return folder ? WriteStatus::Done : WriteStatus::Failed;
}

}  // namespace nubric::win32
