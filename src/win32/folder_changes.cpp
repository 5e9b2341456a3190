#include "win32/folder_changes.h"

namespace nubric::win32 {
namespace {

// A file made, deleted, renamed or written, or a subfolder made, deleted or renamed: what saving,
// deleting or moving the key map file, or making the user's NUBRIC folder, does.
constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                           FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;

}  // namespace

// The folder is opened sharing everything, so that nobody is kept from deleting or renaming it.
bool FolderChanges::Open(const wchar_t* folder) {
  Close();
  const HANDLE handle = ::CreateFileW(
      folder, FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  folder_.Reset(handle);
  if (!ended_) ended_.Reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!ended_ || !Read()) {
    Close();
    return false;
  }
  return true;
}

// CancelIoEx ends the read whichever thread started it; the wait is for the system to be done
// with the buffer.
void FolderChanges::Close() {
  if (reading_) {
    ::CancelIoEx(folder_.Get(), &overlapped_);
    DWORD bytes = 0;
    ::GetOverlappedResult(folder_.Get(), &overlapped_, &bytes, TRUE);
    reading_ = false;
  }
  folder_.Reset();
}

// The read itself makes the event non-signalled, as every overlapped read does.
bool FolderChanges::Read() {
  overlapped_ = OVERLAPPED{};
  overlapped_.hEvent = ended_.Get();
  reading_ = ::ReadDirectoryChangesW(folder_.Get(), buffer_, kBufferBytes, FALSE, kChanges, nullptr,
                                     &overlapped_, nullptr) != FALSE;
  return reading_;
}

// No bytes at all is the system's word for a buffer that ran over, and so is the read's result
// ERROR_NOTIFY_ENUM_DIR (Wine's way): what it lost may have been the name.
FolderBatch FolderChanges::Take(const wchar_t* name) {
  DWORD bytes = 0;
  const bool read = ::GetOverlappedResult(folder_.Get(), &overlapped_, &bytes, FALSE) != FALSE;
  reading_ = false;
  if (!read) {
    return ::GetLastError() == ERROR_NOTIFY_ENUM_DIR ? FolderBatch::Lost : FolderBatch::Failed;
  }
  if (bytes == 0) return FolderBatch::Lost;
  const BYTE* at = buffer_;
  for (;;) {
    const auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(at);
    if (::CompareStringOrdinal(change->FileName,
                               static_cast<int>(change->FileNameLength / sizeof(wchar_t)), name, -1,
                               TRUE) == CSTR_EQUAL) {
      return FolderBatch::Named;
    }
    if (change->NextEntryOffset == 0) return FolderBatch::Others;
    at += change->NextEntryOffset;
  }
}

}  // namespace nubric::win32
