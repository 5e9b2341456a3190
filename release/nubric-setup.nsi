; The setup program of NUBRIC: installs it for the user who runs it, without administrator rights,
; into %LOCALAPPDATA%\Programs\NUBRIC\, registers its start at sign-in (the value NUBRIC of
; HKCU\...\Run) with the options chosen, adds a Start menu folder and an entry in Settings > Apps,
; and writes an uninstaller that removes all of it but the user's key map.
;
; Built by scripts/dist.py: makensis -INPUTCHARSET UTF8 with
;   VERSION  the file version of nubric.exe     TARGET  x86-unicode or amd64-unicode, as nubric.exe
;   STAGE    the folder of the files to install OUTFILE the setup program to write
;
; Command line (NSIS's own /S for a silent run):  /MODE=DEFAULT|A|B  /M  /R
; Exit codes, of the setup and of the uninstaller:
;   0 done   1 cancelled by the user   2 an unknown option, nothing changed
;   3 NUBRIC did not close within 20 s, nothing changed
;   4 a file could not be put in place (or removed), everything as it was
;   5 the start at sign-in, the Apps entry or the Start menu could not be written, everything as it was
; Every step that can fail is undone on failure: a file is replaced by renaming the old one aside
; and the new one in, so that the old bytes can be renamed back; the old Run value is kept to be
; written back; a NUBRIC that was closed is started again.

Unicode true
Target ${TARGET}
RequestExecutionLevel user
ManifestDPIAware true
; No time stamps of the build's files in the setup program: two builds give the same bytes.
SetDateSave off
SetCompressor /SOLID lzma
SetOverwrite on
ShowInstDetails show
ShowUninstDetails show

!include MUI2.nsh
!include LogicLib.nsh
!include nsDialogs.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include WinMessages.nsh

!define APP_NAME "NUBRIC(QV508用)"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define APPS_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\NUBRIC"
!define FILES "nubric.exe keystring-dump.exe README.txt README.ja.txt uninstall.exe"
; PROCESSENTRY32W: its size and the place of szExeFile differ by the width of a pointer.
!if "${TARGET}" == "amd64-unicode"
  !define ENTRY_SIZE 568
  !define ENTRY_NAME_AT 44
!else
  !define ENTRY_SIZE 556
  !define ENTRY_NAME_AT 36
!endif

Name "${APP_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\NUBRIC"
BrandingText " "

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"

Var Running       ; the full paths of the nubric.exe of this session, one a line
Var RunningPids   ; their process ids, a blank after each
Var Closed        ; the paths of those that EndRunning closed, one a line
Var OldRun        ; the Run value before, when HadRun is 1
Var HadRun
Var Mode          ; "", "A" or "B"
Var Cleanup       ; 1 for -M
Var Monitor       ; 1 for -R
Var Findings      ; what the setup found, for the options page
Var BesideKeyMap  ; a nubric.ini beside a NUBRIC run from another folder, or ""
Var MadeFolder    ; 1 when the setup made $INSTDIR
Var MadePrograms  ; 1 when it made $LOCALAPPDATA\Programs
Var HadApps       ; 1 when the Apps entry was there before
Var OldVersion
Var OldSize
Var HadMenu
Var Swapped       ; the files renamed in so far, a blank after each
Var Begun         ; the last step begun, for Undo
Var Failure       ; the exit code of the failure, 0 while none
Var Dialog
Var RadioDefault
Var RadioA
Var RadioB
Var CheckCleanup
Var CheckMonitor

Page custom OptionsPage OptionsLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(T_UN_TOP)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

!include "texts.nsh"

VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${APP_NAME} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" " "

; The processes named nubric.exe of this logon session, found through a process snapshot (a
; NUBRIC of another user cannot be closed from here and takes no button of this session).
!macro FIND_RUNNING un
Function ${un}FindRunning
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  StrCpy $Running ""
  StrCpy $RunningPids " "
  System::Call 'kernel32::GetCurrentProcessId() i .r6'
  System::Call 'kernel32::ProcessIdToSessionId(i r6, *i .r6)'
  System::Call 'kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r0'
  ${If} $0 P<> -1
    System::Alloc ${ENTRY_SIZE}
    Pop $1
    System::Call '*$1(i ${ENTRY_SIZE})'
    System::Call 'kernel32::Process32FirstW(p r0, p r1) i .r2'
    ${DoWhile} $2 <> 0
      System::Call '*$1(i, i, i .r3)'
      IntPtrOp $4 $1 + ${ENTRY_NAME_AT}
      System::Call '*$4(&w260 .r4)'
      ${If} $4 == "nubric.exe"
        System::Call 'kernel32::ProcessIdToSessionId(i r3, *i .r5) i .r2'
        ${If} $2 <> 0
        ${AndIf} $5 = $6
          System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r3) p .r2'
          StrCpy $4 "nubric.exe"
          ${If} $2 P<> 0
            System::Call 'kernel32::QueryFullProcessImageNameW(p r2, i 0, w .r4, *i 1024) i .r5'
            System::Call 'kernel32::CloseHandle(p r2)'
          ${EndIf}
          StrCpy $Running "$Running$4$\n"
          StrCpy $RunningPids "$RunningPids$3 "
        ${EndIf}
      ${EndIf}
      System::Call '*$1(i ${ENTRY_SIZE})'
      System::Call 'kernel32::Process32NextW(p r0, p r1) i .r2'
    ${Loop}
    System::Free $1
    System::Call 'kernel32::CloseHandle(p r0)'
  ${EndIf}
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Ends every NUBRIC of the session as its taskbar entry's Close does: WM_CLOSE to each top-level
; window of its process; NUBRIC gives the buttons back and ends with exit code 0. Waits up to 20 s
; for the processes to end (a NUBRIC whose windows are gone still holds its single-instance mutex
; until then). Leaves $0 at 1 when they all ended, 0 otherwise.
Function ${un}EndRunning
  Push $1
  Push $2
  Push $3
  Push $4
  Call ${un}FindRunning
  StrCpy $Closed $Running
  StrCpy $0 1
  ${If} $RunningPids != " "
    DetailPrint "$(T_ENDING)"
    StrCpy $3 0
    ${Do}
      StrCpy $1 0
      ${Do}
        FindWindow $1 "" "" "" $1
        ${If} $1 = 0
          ${Break}
        ${EndIf}
        System::Call 'user32::GetWindowThreadProcessId(p r1, *i .r2)'
        ${WordFind} "$RunningPids" " $2 " "E+1{" $4
        ${IfNot} ${Errors}
          System::Call 'user32::PostMessageW(p r1, i ${WM_CLOSE}, p 0, p 0)'
        ${EndIf}
      ${Loop}
      Sleep 250
      IntOp $3 $3 + 1
      Call ${un}FindRunning
      ${If} $RunningPids == " "
        ${Break}
      ${EndIf}
      ${If} $3 >= 80
        StrCpy $0 0
        ${Break}
      ${EndIf}
    ${Loop}
  ${EndIf}
  Pop $4
  Pop $3
  Pop $2
  Pop $1
FunctionEnd
!macroend
!insertmacro FIND_RUNNING ""
!insertmacro FIND_RUNNING "un."

; Splits $0 at its first $2 (one character): $1 the part before, $0 the rest.
!macro SPLIT_OFF un
Function ${un}SplitOff
  Push $3
  Push $4
  StrCpy $3 0
  ${Do}
    StrCpy $4 $0 1 $3
    ${If} $4 == ""
    ${OrIf} $4 == $2
      ${Break}
    ${EndIf}
    IntOp $3 $3 + 1
  ${Loop}
  StrCpy $1 $0 $3
  IntOp $3 $3 + 1
  StrCpy $0 $0 "" $3
  Pop $4
  Pop $3
FunctionEnd

; Starts again the NUBRIC that the setup closed, each from its own path; the one registered to
; start at sign-in gets the options of its Run value.
Function ${un}StartAgain
  Push $0
  Push $1
  Push $2
  Push $3
  StrCpy $0 $Closed
  ${DoWhile} $0 != ""
    StrCpy $2 "$\n"
    Call ${un}SplitOff
    StrCpy $2 ""
    ${If} $HadRun == 1
      StrLen $3 '"$1"'
      StrCpy $2 $OldRun $3
      ${If} $2 == '"$1"'
        StrCpy $2 $OldRun "" $3
      ${Else}
        StrCpy $2 ""
      ${EndIf}
    ${EndIf}
    ${GetParent} "$1" $3
    SetOutPath "$3"
    Exec '"$1"$2'
  ${Loop}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Sets the error flag when another program has $INSTDIR\$1 open or runs it: a file that cannot be
; opened for reading, writing and deleting without sharing. (Windows would also refuse to rename
; a file held without delete sharing, Wine renames it all the same; and a program that runs from
; the file lets it be renamed, but not deleted.)
Function ${un}Unused
  Push $3
  System::Call 'kernel32::CreateFileW(w "$INSTDIR\$1", i 0xC0010000, i 0, p 0, i 3, i 0, p 0) p .r3'
  ${If} $3 P= -1
    SetErrors
  ${Else}
    System::Call 'kernel32::CloseHandle(p r3)'
  ${EndIf}
  Pop $3
FunctionEnd

!macroend
!insertmacro SPLIT_OFF ""
!insertmacro SPLIT_OFF "un."

; The size in KiB of the installed files, rounded up, for the Apps entry: $R1.
Function InstalledSize
  Push $0
  Push $1
  Push $2
  Push $3
  StrCpy $R1 0
  StrCpy $0 "${FILES}"
  StrCpy $2 " "
  ${DoWhile} $0 != ""
    Call SplitOff
    ClearErrors
    FileOpen $3 "$INSTDIR\$1" r
    ${IfNot} ${Errors}
      FileSeek $3 0 END $1
      FileClose $3
      IntOp $R1 $R1 + $1
    ${EndIf}
  ${Loop}
  IntOp $R1 $R1 + 1023
  IntOp $R1 $R1 / 1024
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; The options of the command line, each a whole argument in any letter case; any other argument
; but NSIS's own /S and /D= is refused before anything is changed.
Function ReadCommandLine
  ${GetParameters} $0
  StrCpy $2 " "
  ${DoWhile} $0 != ""
    Call SplitOff
    StrCpy $3 $1 3
    ${If} $1 == ""
    ${OrIf} $1 == "/S"
    ${OrIf} $3 == "/D="
    ${ElseIf} $1 == "/MODE=DEFAULT"
      StrCpy $Mode ""
    ${ElseIf} $1 == "/MODE=A"
      StrCpy $Mode "A"
    ${ElseIf} $1 == "/MODE=B"
      StrCpy $Mode "B"
    ${ElseIf} $1 == "/M"
      StrCpy $Cleanup 1
    ${ElseIf} $1 == "/R"
      StrCpy $Monitor 1
    ${Else}
      MessageBox MB_ICONSTOP|MB_OK "$(T_BAD_OPTION)" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${Loop}
FunctionEnd

; The options of the Run value before: an update keeps them unless others are chosen.
Function ReadOldOptions
  ${WordFind} "$OldRun" '" ' "E+1}" $R0
  ${IfNot} ${Errors}
    ${WordFind} "$R0" "-A" "E+1{" $R1
    ${IfNot} ${Errors}
      StrCpy $Mode "A"
    ${EndIf}
    ${WordFind} "$R0" "-B" "E+1{" $R1
    ${IfNot} ${Errors}
      StrCpy $Mode "B"
    ${EndIf}
    ${WordFind} "$R0" "-M" "E+1{" $R1
    ${IfNot} ${Errors}
      StrCpy $Cleanup 1
    ${EndIf}
    ${WordFind} "$R0" "-R" "E+1{" $R1
    ${IfNot} ${Errors}
      StrCpy $Monitor 1
    ${EndIf}
  ${EndIf}
FunctionEnd

; What the setup finds before it changes anything: a NUBRIC run from another folder, the key map
; beside it that the installed NUBRIC will not read, a Startup shortcut that would start a second
; NUBRIC at sign-in.
Function Look
  StrCpy $Findings ""
  StrCpy $BesideKeyMap ""
  Call FindRunning
  StrCpy $0 $Running
  StrCpy $2 "$\n"
  ${DoWhile} $0 != ""
    Call SplitOff
    ${If} $1 != "$INSTDIR\nubric.exe"
      StrCpy $R1 $1
      StrCpy $Findings "$Findings$(T_FOUND_OTHER)$\r$\n  $R1$\r$\n"
      ${GetParent} "$R1" $R2
      ${If} ${FileExists} "$R2\nubric.ini"
      ${AndIfNot} ${FileExists} "$APPDATA\NUBRIC\nubric.ini"
        StrCpy $BesideKeyMap "$R2\nubric.ini"
        StrCpy $Findings "$Findings$(T_FOUND_KEY_MAP)$\r$\n"
      ${EndIf}
    ${EndIf}
  ${Loop}
  FindFirst $R0 $R1 "$SMSTARTUP\*nubric*.lnk"
  ${If} $R1 != ""
    StrCpy $Findings "$Findings$(T_FOUND_SHORTCUT)$\r$\n  $SMSTARTUP\$R1$\r$\n"
  ${EndIf}
  FindClose $R0
FunctionEnd

Function .onInit
  SetShellVarContext current
  StrCpy $Closed ""
  StrCpy $Mode ""
  StrCpy $Cleanup 0
  StrCpy $Monitor 0
  StrCpy $HadRun 0
  ClearErrors
  ReadRegStr $OldRun HKCU "${RUN_KEY}" "NUBRIC"
  ${IfNot} ${Errors}
    StrCpy $HadRun 1
    Call ReadOldOptions
  ${EndIf}
  Call ReadCommandLine
  Call Look
FunctionEnd

Function OptionsPage
  !insertmacro MUI_HEADER_TEXT "$(T_OPTIONS_TITLE)" "$(T_OPTIONS_SUBTITLE)"
  nsDialogs::Create 1018
  Pop $Dialog
  StrCpy $R9 0
  ${If} $Findings != ""
    ${NSD_CreateLabel} 0 0 100% 64u "$Findings"
    Pop $R0
    StrCpy $R9 68
  ${EndIf}
  ${NSD_CreateLabel} 0 $R9u 100% 10u "$(T_MODE)"
  Pop $R0
  IntOp $R9 $R9 + 12
  ${NSD_CreateRadioButton} 8u $R9u 95% 10u "$(T_MODE_DEFAULT)"
  Pop $RadioDefault
  ${NSD_AddStyle} $RadioDefault ${WS_GROUP}
  IntOp $R9 $R9 + 12
  ${NSD_CreateRadioButton} 8u $R9u 95% 10u "$(T_MODE_A)"
  Pop $RadioA
  IntOp $R9 $R9 + 12
  ${NSD_CreateRadioButton} 8u $R9u 95% 10u "$(T_MODE_B)"
  Pop $RadioB
  IntOp $R9 $R9 + 16
  ${NSD_CreateCheckBox} 0 $R9u 100% 10u "$(T_CLEANUP)"
  Pop $CheckCleanup
  ${NSD_AddStyle} $CheckCleanup ${WS_GROUP}
  IntOp $R9 $R9 + 12
  ${NSD_CreateCheckBox} 0 $R9u 100% 10u "$(T_MONITOR)"
  Pop $CheckMonitor
  ${If} $Mode == "A"
    ${NSD_Check} $RadioA
    StrCpy $R0 $RadioA
  ${ElseIf} $Mode == "B"
    ${NSD_Check} $RadioB
    StrCpy $R0 $RadioB
  ${Else}
    ${NSD_Check} $RadioDefault
    StrCpy $R0 $RadioDefault
  ${EndIf}
  ${If} $Cleanup == 1
    ${NSD_Check} $CheckCleanup
  ${EndIf}
  ${If} $Monitor == 1
    ${NSD_Check} $CheckMonitor
  ${EndIf}
  GetDlgItem $R1 $HWNDPARENT 1
  SendMessage $R1 ${WM_SETTEXT} 0 "STR:$(^InstallBtn)"
  ${NSD_SetFocus} $R0
  nsDialogs::Show
FunctionEnd

Function OptionsLeave
  StrCpy $Mode ""
  ${NSD_GetState} $RadioA $R0
  ${If} $R0 == ${BST_CHECKED}
    StrCpy $Mode "A"
  ${EndIf}
  ${NSD_GetState} $RadioB $R0
  ${If} $R0 == ${BST_CHECKED}
    StrCpy $Mode "B"
  ${EndIf}
  ${NSD_GetState} $CheckCleanup $R0
  StrCpy $Cleanup 0
  ${If} $R0 == ${BST_CHECKED}
    StrCpy $Cleanup 1
  ${EndIf}
  ${NSD_GetState} $CheckMonitor $R0
  StrCpy $Monitor 0
  ${If} $R0 == ${BST_CHECKED}
    StrCpy $Monitor 1
  ${EndIf}
FunctionEnd

; Tells the user what failed, undoes every step done so far, starts the NUBRIC that was closed
; again and ends the setup with the failure's exit code.
Function Fail
  Exch $R0
  DetailPrint "$R0"
  Call Undo
  Call StartAgain
  ${If} $Failure = 3
    StrCpy $R0 "$R0$\r$\n$\r$\n$(T_NOTHING_CHANGED)"
  ${ElseIf} $MadeFolder == 1
    StrCpy $R0 "$R0$\r$\n$\r$\n$(T_NOT_INSTALLED)"
  ${Else}
    StrCpy $R0 "$R0$\r$\n$\r$\n$(T_KEPT_AS_BEFORE)"
  ${EndIf}
  MessageBox MB_ICONSTOP|MB_OK "$R0" /SD IDOK
  SetErrorLevel $Failure
  Pop $R0
  Abort
FunctionEnd

; Undoes the steps begun ($Begun: 1 the files, 2 the Run value, 3 the Apps entry, 4 the Start
; menu), the last first.
Function Undo
  ${If} $Begun >= 4
    RMDir /r "$SMPROGRAMS\NUBRIC"
    ${If} $HadMenu == 1
      Rename "$SMPROGRAMS\NUBRIC.setup-old" "$SMPROGRAMS\NUBRIC"
    ${EndIf}
  ${EndIf}
  ${If} $Begun >= 3
    ${If} $HadApps == 1
      WriteRegStr HKCU "${APPS_KEY}" "DisplayVersion" "$OldVersion"
      WriteRegDWORD HKCU "${APPS_KEY}" "EstimatedSize" "$OldSize"
    ${Else}
      DeleteRegKey HKCU "${APPS_KEY}"
    ${EndIf}
  ${EndIf}
  ${If} $Begun >= 2
    ${If} $HadRun == 1
      WriteRegStr HKCU "${RUN_KEY}" "NUBRIC" "$OldRun"
    ${Else}
      DeleteRegValue HKCU "${RUN_KEY}" "NUBRIC"
    ${EndIf}
  ${EndIf}
  ; Each file renamed in goes, and the old one is renamed back: the same bytes as before.
  StrCpy $0 $Swapped
  StrCpy $2 " "
  ${DoWhile} $0 != ""
    Call SplitOff
    Delete "$INSTDIR\$1"
    Rename "$INSTDIR\setup-old\$1" "$INSTDIR\$1"
  ${Loop}
  RMDir /r "$INSTDIR\setup-new"
  RMDir "$INSTDIR\setup-old"
  ${If} $MadeFolder == 1
    SetOutPath "$TEMP"
    RMDir /r "$INSTDIR"
  ${EndIf}
  ${If} $MadePrograms == 1
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
FunctionEnd

Section "NUBRIC"
  StrCpy $Failure 0
  StrCpy $Swapped ""
  StrCpy $MadeFolder 0
  StrCpy $MadePrograms 0
  StrCpy $HadMenu 0
  StrCpy $HadApps 0
  StrCpy $Begun 0
  ${If} $Findings != ""
    DetailPrint "$Findings"
  ${EndIf}

  Call EndRunning
  ${If} $0 <> 1
    StrCpy $Failure 3
    Push "$(T_END_FAILED)"
    Call Fail
  ${EndIf}

  ; The new files, whole, in a folder of their own first.
  ${IfNot} ${FileExists} "$LOCALAPPDATA\Programs\*"
    StrCpy $MadePrograms 1
  ${EndIf}
  ${IfNot} ${FileExists} "$INSTDIR\*"
    StrCpy $MadeFolder 1
  ${EndIf}
  StrCpy $Failure 4
  StrCpy $Begun 1
  ClearErrors
  CreateDirectory "$INSTDIR\setup-new"
  CreateDirectory "$INSTDIR\setup-old"
  ${If} ${Errors}
    Push "$(T_NO_FOLDER)"
    Call Fail
  ${EndIf}
  SetOutPath "$INSTDIR\setup-new"
  ClearErrors
  File "${STAGE}\nubric.exe"
  File "${STAGE}\keystring-dump.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\README.ja.txt"
  WriteUninstaller "$INSTDIR\setup-new\uninstall.exe"
  ${If} ${Errors}
    Push "$(T_COPY_FAILED)"
    Call Fail
  ${EndIf}
  SetOutPath "$INSTDIR"

  ; Each old file aside, each new one in; a file another program holds stops it all.
  StrCpy $0 "${FILES}"
  StrCpy $2 " "
  ${DoWhile} $0 != ""
    Call SplitOff
    ClearErrors
    ${If} ${FileExists} "$INSTDIR\$1"
      Call Unused
      ${IfNot} ${Errors}
        Rename "$INSTDIR\$1" "$INSTDIR\setup-old\$1"
      ${EndIf}
    ${EndIf}
    ${IfNot} ${Errors}
      StrCpy $Swapped "$Swapped$1 "
      Rename "$INSTDIR\setup-new\$1" "$INSTDIR\$1"
    ${EndIf}
    ${If} ${Errors}
      StrCpy $R1 $1
      Push "$(T_FILE_IN_USE)$\r$\n  $INSTDIR\$R1"
      Call Fail
    ${EndIf}
  ${Loop}

  ; The start at sign-in, the Apps entry, the Start menu.
  StrCpy $Failure 5
  StrCpy $R0 ""
  ${If} $Mode != ""
    StrCpy $R0 " -$Mode"
  ${EndIf}
  ${If} $Cleanup == 1
    StrCpy $R0 "$R0 -M"
  ${EndIf}
  ${If} $Monitor == 1
    StrCpy $R0 "$R0 -R"
  ${EndIf}
  StrCpy $Begun 2
  ClearErrors
  WriteRegStr HKCU "${RUN_KEY}" "NUBRIC" '"$INSTDIR\nubric.exe"$R0'
  ${If} ${Errors}
    Push "$(T_REGISTER_FAILED)$\r$\n  HKEY_CURRENT_USER\${RUN_KEY}"
    Call Fail
  ${EndIf}

  ClearErrors
  ReadRegStr $OldVersion HKCU "${APPS_KEY}" "DisplayVersion"
  ${IfNot} ${Errors}
    StrCpy $HadApps 1
    ReadRegDWORD $OldSize HKCU "${APPS_KEY}" "EstimatedSize"
  ${EndIf}
  Call InstalledSize
  StrCpy $Begun 3
  ClearErrors
  WriteRegStr HKCU "${APPS_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${APPS_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${APPS_KEY}" "DisplayIcon" "$INSTDIR\nubric.exe"
  WriteRegStr HKCU "${APPS_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${APPS_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${APPS_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${APPS_KEY}" "EstimatedSize" $R1
  WriteRegDWORD HKCU "${APPS_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${APPS_KEY}" "NoRepair" 1
  ${If} ${Errors}
    Push "$(T_APPS_FAILED)$\r$\n  HKEY_CURRENT_USER\${APPS_KEY}"
    Call Fail
  ${EndIf}

  RMDir /r "$SMPROGRAMS\NUBRIC.setup-old"
  StrCpy $Begun 4
  ClearErrors
  ${If} ${FileExists} "$SMPROGRAMS\NUBRIC\*"
    Rename "$SMPROGRAMS\NUBRIC" "$SMPROGRAMS\NUBRIC.setup-old"
    StrCpy $HadMenu 1
  ${EndIf}
  CreateDirectory "$SMPROGRAMS\NUBRIC"
  CreateShortcut "$SMPROGRAMS\NUBRIC\$(T_LINK_README).lnk" "$INSTDIR\$(T_README_FILE)"
  CreateShortcut "$SMPROGRAMS\NUBRIC\$(T_LINK_KEY_MAP).lnk" "$WINDIR\notepad.exe" \
      '"$APPDATA\NUBRIC\nubric.ini"'
  CreateShortcut "$SMPROGRAMS\NUBRIC\$(T_LINK_UNINSTALL).lnk" "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    Push "$(T_MENU_FAILED)$\r$\n  $SMPROGRAMS\NUBRIC"
    Call Fail
  ${EndIf}

  ; Everything is in place: what was kept for an undo goes.
  StrCpy $Failure 0
  RMDir /r "$SMPROGRAMS\NUBRIC.setup-old"
  RMDir /r "$INSTDIR\setup-old"
  RMDir /r "$INSTDIR\setup-new"
  DetailPrint "$(T_INSTALLED)"

  ; The user's key map is never touched; without one, a commented example that changes nothing,
  ; unless a key map beside another NUBRIC is to be moved there.
  ${IfNot} ${FileExists} "$APPDATA\NUBRIC\nubric.ini"
  ${AndIf} $BesideKeyMap == ""
    CreateDirectory "$APPDATA\NUBRIC"
    SetOutPath "$APPDATA\NUBRIC"
    ClearErrors
    File "${STAGE}\nubric.ini"
    ${If} ${Errors}
      DetailPrint "$(T_NO_EXAMPLE)"
    ${EndIf}
  ${EndIf}

  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\nubric.exe"$R0'
  DetailPrint "$(T_RUNNING)"
SectionEnd

Function un.onInit
  SetShellVarContext current
  StrCpy $Closed ""
FunctionEnd

Function un.Fail
  Exch $R0
  DetailPrint "$R0"
  Call un.StartAgain
  MessageBox MB_ICONSTOP|MB_OK "$R0$\r$\n$\r$\n$(T_UN_NOTHING_CHANGED)" /SD IDOK
  SetErrorLevel $Failure
  Pop $R0
  Abort
FunctionEnd

; The files set aside so far go back where they were.
Function un.PutBack
  StrCpy $0 $Swapped
  StrCpy $2 " "
  ${DoWhile} $0 != ""
    Call un.SplitOff
    Rename "$INSTDIR\setup-old\$1" "$INSTDIR\$1"
  ${Loop}
  RMDir "$INSTDIR\setup-old"
FunctionEnd

Section "Uninstall"
  StrCpy $Failure 3
  StrCpy $HadRun 0
  ClearErrors
  ReadRegStr $OldRun HKCU "${RUN_KEY}" "NUBRIC"
  ${IfNot} ${Errors}
    StrCpy $HadRun 1
  ${EndIf}
  Call un.EndRunning
  ${If} $0 <> 1
    Push "$(T_UN_END_FAILED)"
    Call un.Fail
  ${EndIf}

  ; Each file aside first: one that another program holds stops the removal, the others come back.
  StrCpy $Failure 4
  CreateDirectory "$INSTDIR\setup-old"
  StrCpy $Swapped ""
  StrCpy $0 "${FILES}"
  StrCpy $2 " "
  ${DoWhile} $0 != ""
    Call un.SplitOff
    ${If} $1 == "uninstall.exe"
      ${Continue}
    ${EndIf}
    ClearErrors
    ${If} ${FileExists} "$INSTDIR\$1"
      Call un.Unused
      ${IfNot} ${Errors}
        Rename "$INSTDIR\$1" "$INSTDIR\setup-old\$1"
      ${EndIf}
    ${EndIf}
    ${If} ${Errors}
      StrCpy $R1 $1
      Call un.PutBack
      Push "$(T_FILE_IN_USE)$\r$\n  $INSTDIR\$R1"
      Call un.Fail
    ${EndIf}
    StrCpy $Swapped "$Swapped$1 "
  ${Loop}

  ClearErrors
  ${If} $HadRun == 1
    DeleteRegValue HKCU "${RUN_KEY}" "NUBRIC"
  ${EndIf}
  ${If} ${Errors}
    StrCpy $Failure 5
    Call un.PutBack
    Push "$(T_UNREGISTER_FAILED)$\r$\n  HKEY_CURRENT_USER\${RUN_KEY}"
    Call un.Fail
  ${EndIf}

  StrCpy $Failure 0
  DeleteRegKey HKCU "${APPS_KEY}"
  RMDir /r "$SMPROGRAMS\NUBRIC"
  RMDir /r "$INSTDIR\setup-old"
  Delete "$INSTDIR\uninstall.exe"
  SetOutPath "$TEMP"
  RMDir "$INSTDIR"
  ${If} ${FileExists} "$INSTDIR\*"
    DetailPrint "$(T_UN_FOLDER_LEFT)"
    DetailPrint "  $INSTDIR"
  ${EndIf}
  DetailPrint "$(T_UN_DONE)"
  ${If} ${FileExists} "$APPDATA\NUBRIC\nubric.ini"
    DetailPrint "$(T_UN_KEY_MAP_KEPT)"
    DetailPrint "  $APPDATA\NUBRIC\nubric.ini"
  ${EndIf}
SectionEnd
