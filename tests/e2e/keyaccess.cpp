// Makes a key of the current user read-only, or writable again, as a policy or security software
// that guards it would:
//
//   keyaccess.exe read-only SUBKEY   everyone may read the key and change its permissions, nobody
//                                    may set, delete or add values or subkeys
//   keyaccess.exe writable SUBKEY    everyone may do everything with it
//
// SUBKEY is under HKEY_CURRENT_USER. Exit status 0 on success, 1 with "error N" (the system's error
// code) otherwise.
#include <aclapi.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3 || (std::wcscmp(argv[1], L"read-only") != 0 && std::wcscmp(argv[1], L"writable"))) {
    std::fputs("usage: keyaccess read-only|writable SUBKEY\n", stderr);
    return 2;
  }
  const bool writable = std::wcscmp(argv[1], L"writable") == 0;
  HKEY key = nullptr;
  LONG status = RegOpenKeyExW(HKEY_CURRENT_USER, argv[2], 0, READ_CONTROL | WRITE_DAC, &key);
  if (status == ERROR_SUCCESS) {
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    EXPLICIT_ACCESSW entry{};
    entry.grfAccessPermissions = writable ? KEY_ALL_ACCESS : KEY_READ | WRITE_DAC;
    entry.grfAccessMode = SET_ACCESS;
    entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    entry.Trustee.ptstrName = static_cast<LPWSTR>(everyone);
    PACL acl = nullptr;
    status = static_cast<LONG>(SetEntriesInAclW(1, &entry, nullptr, &acl));
    if (status == ERROR_SUCCESS) {
      SECURITY_DESCRIPTOR descriptor;
      InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
      SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE);
      status = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor);
      LocalFree(acl);
    }
    FreeSid(everyone);
    RegCloseKey(key);
  }
  if (status != ERROR_SUCCESS) {
    std::printf("error %ld\n", status);
    return 1;
  }
  return 0;
}
