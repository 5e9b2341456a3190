@echo off
rem uninstall.cmd
rem
rem Removes the NUBRIC that install.cmd installed, for you alone:
rem   1. ends a running NUBRIC as the Close command of its taskbar entry does;
rem   2. removes its start at sign-in: the value NUBRIC of
rem      HKCU\Software\Microsoft\Windows\CurrentVersion\Run;
rem   3. removes the folder %LOCALAPPDATA%\Programs\NUBRIC\ with everything in it.
rem Your key map %APPDATA%\NUBRIC\nubric.ini is kept, and it says so. Exit status 0 when every
rem step went well, 1 otherwise; a step that fails leaves the ones after it undone, so a start at
rem sign-in is never left pointing at a folder that is gone.
rem Says what it does in Japanese when Windows speaks Japanese to you, else in English.
rem Each step's result is read with "if errorlevel" (the cmd of Wine runs what follows && and ||
rem whatever the result), and paths are only ever expanded inside quotes.
setlocal EnableExtensions DisableDelayedExpansion
set "dest=%LOCALAPPDATA%\Programs\NUBRIC"
set "runkey=HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
set "keymap=%APPDATA%\NUBRIC\nubric.ini"
call :language
call :texts_%lang%

if not "%~1"=="" (
  echo.%T_USAGE%
  set "status=1"
  if "%~1"=="/?" set "status=0"
  goto finish
)
if not defined LOCALAPPDATA (
  echo.%T_NO_LOCALAPPDATA%
  goto failed
)

call :end_nubric
if errorlevel 1 goto failed

reg query "%runkey%" /v NUBRIC >nul 2>&1
if errorlevel 1 (
  echo.%T_NOT_REGISTERED%
) else (
  reg delete "%runkey%" /v NUBRIC /f >nul 2>&1
  if errorlevel 1 (
    echo.%T_UNREGISTER_FAILED%
    echo.  %runkey%
    goto failed
  )
  echo.%T_UNREGISTERED%
)

rem "folder\*" exists only for a folder (under Wine "folder\" exists for a file of that name too).
if not exist "%dest%\*" (
  echo.%T_NO_FOLDER%
  echo.  "%dest%"
  goto removed
)
rd /s /q "%dest%" >nul 2>&1
if exist "%dest%\*" (
  echo.%T_REMOVE_FAILED%
  echo.  "%dest%"
  goto failed
)
echo.%T_REMOVED%
echo.  "%dest%"

:removed
if exist "%keymap%" (
  echo.%T_KEY_MAP_KEPT%
  echo.  "%keymap%"
)
set "status=0"
goto finish

:failed
set "status=1"
:finish
call :pause_if_double_clicked
exit /b %status%


rem taskkill without /f posts WM_CLOSE to the windows of every nubric.exe: NUBRIC closes as its
rem taskbar entry's Close makes it, gives the buttons back and ends with exit code 0. taskkill
rem exits with 128 once no nubric.exe is left; it is asked again about once a second (ping's
rem pause) for 20 seconds; a second WM_CLOSE is harmless, NUBRIC is already closing. A loop of
rem goto, not for: the cmd of Wine runs a for to its end before an exit /b inside it.
:end_nubric
taskkill /im nubric.exe >nul 2>&1
if errorlevel 128 exit /b 0
echo.%T_ENDING%
set "tries=0"
:end_nubric_wait
ping -n 2 127.0.0.1 >nul
taskkill /im nubric.exe >nul 2>&1
if errorlevel 128 exit /b 0
set /a tries+=1
if %tries% lss 20 goto end_nubric_wait
echo.%T_END_FAILED%
exit /b 1

rem Japanese when Windows shows you its menus in Japanese (the display language you chose, else
rem the machine's; Wine keeps neither and there the user's locale stands for it) and the
rem console reads this file's Japanese (code page 932). Outputs go through a file: a pipe into
rem find works on Windows but not under Wine.
:language
set "lang=en"
set "probe=%TEMP%\nubric-uninstall-%RANDOM%.txt"
chcp >"%probe%" 2>nul
find "932" <"%probe%" >nul 2>&1
if errorlevel 1 goto language_chosen
reg query "HKCU\Control Panel\Desktop" /v PreferredUILanguages >"%probe%" 2>nul
if errorlevel 1 reg query "HKCU\Control Panel\Desktop\MuiCached" /v MachinePreferredUILanguages >"%probe%" 2>nul
if errorlevel 1 reg query "HKCU\Control Panel\International" /v LocaleName >"%probe%" 2>nul
find "    ja" <"%probe%" >nul 2>&1
if not errorlevel 1 set "lang=ja"
:language_chosen
del "%probe%" 2>nul
exit /b 0

rem Started by a double click, the window closes when the script ends: it waits for a key
rem first, so that what was done can be read.
:pause_if_double_clicked
setlocal EnableDelayedExpansion
set "line=!cmdcmdline!"
if not defined line (endlocal & exit /b 0)
if /i "!line: /c =!" neq "!line!" pause
endlocal & exit /b 0

:texts_en
set "T_USAGE=Usage: uninstall.cmd, without options."
set "T_NO_LOCALAPPDATA=LOCALAPPDATA is not set, so the folder for your programs is unknown."
set "T_ENDING=Closing the running NUBRIC..."
set "T_END_FAILED=NUBRIC did not close within 20 seconds. Right-click its taskbar button, choose Close window, then run uninstall.cmd again. Nothing was changed."
set "T_NOT_REGISTERED=NUBRIC was not registered to start when you sign in."
set "T_UNREGISTER_FAILED=Could not remove the start of NUBRIC when you sign in, under:"
set "T_UNREGISTERED=NUBRIC no longer starts when you sign in."
set "T_NO_FOLDER=There is no NUBRIC folder to remove:"
set "T_REMOVE_FAILED=NUBRIC no longer starts when you sign in, but this folder could not be removed entirely. Close what uses a file in it and delete it yourself:"
set "T_REMOVED=Removed the folder of NUBRIC:"
set "T_KEY_MAP_KEPT=Your key map is kept. Delete it yourself if you no longer want it:"
exit /b 0

:texts_ja
set "T_USAGE=使い方: uninstall.cmd  オプションはありません。"
set "T_NO_LOCALAPPDATA=環境変数 LOCALAPPDATA が設定されていないため、NUBRIC のフォルダーがわかりません。"
set "T_ENDING=実行中の NUBRIC を終了しています..."
set "T_END_FAILED=NUBRIC が 20 秒たっても終了しませんでした。タスクバーの NUBRIC を右クリックして「ウィンドウを閉じる」を選んでから、もう一度 uninstall.cmd を実行してください。何も変更していません。"
set "T_NOT_REGISTERED=NUBRIC はサインイン時に起動するように登録されていませんでした。"
set "T_UNREGISTER_FAILED=サインイン時の NUBRIC の起動を解除できませんでした。登録先:"
set "T_UNREGISTERED=サインイン時に NUBRIC が起動しないようにしました。"
set "T_NO_FOLDER=削除する NUBRIC のフォルダーはありません:"
set "T_REMOVE_FAILED=サインイン時に NUBRIC は起動しなくなりましたが、次のフォルダーを完全には削除できませんでした。中のファイルを使っているプログラムを閉じてから、手動で削除してください:"
set "T_REMOVED=NUBRIC のフォルダーを削除しました:"
set "T_KEY_MAP_KEPT=キー割り当てファイルは残してあります。不要なら手動で削除してください:"
exit /b 0
