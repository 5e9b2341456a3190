@echo off
rem install.cmd [options]         e.g.  install.cmd -A -M
rem
rem Installs NUBRIC for you alone, without administrator rights, or updates it in place:
rem   1. ends a running NUBRIC as the Close command of its taskbar entry does;
rem   2. copies nubric.exe, keystring-dump.exe and the READMEs from this folder to
rem      %LOCALAPPDATA%\Programs\NUBRIC\ (a folder that only you and administrators can write);
rem   3. registers NUBRIC to start when you sign in, with the options given here: the value
rem      NUBRIC of HKCU\Software\Microsoft\Windows\CurrentVersion\Run;
rem   4. starts it.
rem Options: -A, -B, -M, -R, at most four (see README.md). Exit status 0 when every step went
rem well, 1 otherwise: nothing is then left registered that was not before, and a folder made
rem here is removed again. Your key map %APPDATA%\NUBRIC\nubric.ini is never touched.
rem Says what it does in Japanese when Windows speaks Japanese to you, else in English.
rem Each step's result is read with "if errorlevel" (the cmd of Wine runs what follows && and ||
rem whatever the result), and paths are only ever expanded inside quotes.
setlocal EnableExtensions DisableDelayedExpansion
set "here=%~dp0"
set "dest=%LOCALAPPDATA%\Programs\NUBRIC"
set "runkey=HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
set "startup=%APPDATA%\Microsoft\Windows\Start Menu\Programs\Startup"
set "files=README.md README.ja.md keystring-dump.exe nubric.exe"
call :language
call :texts_%lang%

rem The options, each checked, written as NUBRIC reads them.
set "options="
set "count=0"
if "%~1"=="/?" (
  echo.%T_USAGE%
  set "status=0"
  goto finish
)
:next_option
if "%~1"=="" goto options_read
set "known="
for %%o in (-A -B -M -R) do if /i "%~1"=="%%o" set "known=%%o"
if not defined known (
  echo.%T_BAD_OPTION% "%~1"
  echo.%T_USAGE%
  goto failed
)
set /a count+=1
if %count% gtr 4 (
  echo.%T_TOO_MANY%
  echo.%T_USAGE%
  goto failed
)
set "options=%options% %known%"
shift
goto next_option
:options_read

if not defined LOCALAPPDATA (
  echo.%T_NO_LOCALAPPDATA%
  goto failed
)
set "missing="
for %%f in (%files%) do if not exist "%here%%%f" set "missing=%%f"
if defined missing (
  echo.%T_MISSING% %missing%
  echo.%T_UNZIP%
  goto failed
)

call :end_nubric
if errorlevel 1 goto failed

rem Each file goes in under a name of its own first, so that a copy that fails half-way leaves
rem the files of the installed NUBRIC as they were. "folder\*" exists only for a folder (under
rem Wine "folder\" exists for a file of that name too).
set "made="
if not exist "%dest%\*" (
  mkdir "%dest%" 2>nul
  set "made=1"
)
if not exist "%dest%\*" (
  echo.%T_NO_FOLDER%
  echo.  "%dest%"
  goto failed
)
set "copy_failed="
for %%f in (%files%) do (
  copy /y "%here%%%f" "%dest%\%%f.new" >nul 2>&1 & if errorlevel 1 set "copy_failed=%%f"
)
if not defined copy_failed for %%f in (%files%) do (
  move /y "%dest%\%%f.new" "%dest%\%%f" >nul 2>&1 & if errorlevel 1 set "copy_failed=%%f"
)
for %%f in (%files%) do if exist "%dest%\%%f.new" del /f /q "%dest%\%%f.new" 2>nul
if defined copy_failed (
  echo.%T_COPY_FAILED% %copy_failed%
  echo.  "%dest%"
  goto undo
)

call :register
if errorlevel 1 (
  echo.%T_REGISTER_FAILED%
  echo.  %runkey%
  goto undo
)

echo.%T_INSTALLED%
echo.  "%dest%"
if defined options (echo.%T_STARTS_WITH%%options%) else (echo.%T_STARTS%)
call :warn_startup_shortcut
start "" /d "%dest%" "%dest%\nubric.exe"%options%
if errorlevel 1 (
  echo.%T_START_FAILED%
  goto failed
)
echo.%T_RUNNING%
echo.%T_KEY_MAP%
echo.  "%APPDATA%\NUBRIC\nubric.ini"
set "status=0"
goto finish

rem A step failed after NUBRIC was ended: a folder made by this run goes again.
:undo
if defined made rd /s /q "%dest%" 2>nul
echo.%T_NOT_INSTALLED%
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

rem The Run value: the quoted path and the options, as a shortcut's target would read. The path
rem may hold any character a user name may, so it reaches reg only by delayed expansion, after
rem the line's & and ^ have been read.
:register
setlocal EnableDelayedExpansion
set "value=\"!dest!\nubric.exe\"!options!"
reg add "%runkey%" /v NUBRIC /t REG_SZ /d "!value!" /f >nul 2>&1
if errorlevel 1 (endlocal & exit /b 1)
endlocal & exit /b 0

rem A shortcut to NUBRIC in the Startup folder (the way of installing it by hand) would start a
rem second NUBRIC at sign-in, and whichever comes first keeps its options.
:warn_startup_shortcut
if not exist "%startup%\*nubric*.lnk" exit /b 0
echo.%T_SHORTCUT%
echo.  "%startup%"
exit /b 0

rem Japanese when Windows shows you its menus in Japanese (the display language you chose, else
rem the machine's; Wine keeps neither and there the user's locale stands for it) and the
rem console reads this file's Japanese (code page 932). Outputs go through a file: a pipe into
rem find works on Windows but not under Wine.
:language
set "lang=en"
set "probe=%TEMP%\nubric-install-%RANDOM%.txt"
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
set "T_USAGE=Usage: install.cmd [options], e.g. install.cmd -A -M. Options: -A, -B, -M, -R, at most four."
set "T_BAD_OPTION=Unknown option:"
set "T_TOO_MANY=At most four options can be given."
set "T_NO_LOCALAPPDATA=LOCALAPPDATA is not set, so the folder for your programs is unknown."
set "T_MISSING=This file is missing beside install.cmd:"
set "T_UNZIP=Extract the whole zip file, then run install.cmd in the extracted folder."
set "T_ENDING=Closing the running NUBRIC..."
set "T_END_FAILED=NUBRIC did not close within 20 seconds. Right-click its taskbar button, choose Close window, then run install.cmd again. Nothing was changed."
set "T_NO_FOLDER=Could not create the folder:"
set "T_COPY_FAILED=Could not copy this file to the folder below:"
set "T_REGISTER_FAILED=Could not register NUBRIC to start when you sign in, under:"
set "T_NOT_INSTALLED=NUBRIC was not installed and is not running now. Its start at sign-in is as it was before."
set "T_INSTALLED=NUBRIC is installed in:"
set "T_STARTS=It starts when you sign in."
set "T_STARTS_WITH=It starts when you sign in, with the options"
set "T_SHORTCUT=Note: the Startup folder below also holds a shortcut to NUBRIC. Delete it, or NUBRIC may start with that shortcut's options instead."
set "T_START_FAILED=NUBRIC could not be started now. It starts the next time you sign in."
set "T_RUNNING=NUBRIC is running now."
set "T_KEY_MAP=Your own keys go in this file, see README.md:"
exit /b 0

:texts_ja
set "T_USAGE=使い方: install.cmd [オプション]  例: install.cmd -A -M  オプションは -A、-B、-M、-R の 4 つまでです。"
set "T_BAD_OPTION=不明なオプションです:"
set "T_TOO_MANY=指定できるオプションは 4 つまでです。"
set "T_NO_LOCALAPPDATA=環境変数 LOCALAPPDATA が設定されていないため、インストール先のフォルダーがわかりません。"
set "T_MISSING=install.cmd と同じフォルダーに次のファイルがありません:"
set "T_UNZIP=zip ファイルをすべて展開してから、展開したフォルダーの install.cmd を実行してください。"
set "T_ENDING=実行中の NUBRIC を終了しています..."
set "T_END_FAILED=NUBRIC が 20 秒たっても終了しませんでした。タスクバーの NUBRIC を右クリックして「ウィンドウを閉じる」を選んでから、もう一度 install.cmd を実行してください。何も変更していません。"
set "T_NO_FOLDER=次のフォルダーを作成できませんでした:"
set "T_COPY_FAILED=次のファイルを下のフォルダーにコピーできませんでした:"
set "T_REGISTER_FAILED=サインイン時に NUBRIC が起動するように登録できませんでした。登録先:"
set "T_NOT_INSTALLED=NUBRIC はインストールされませんでした。NUBRIC は現在実行されていません。サインイン時の起動の設定は変更していません。"
set "T_INSTALLED=NUBRIC を次のフォルダーにインストールしました:"
set "T_STARTS=サインインすると NUBRIC が起動します。"
set "T_STARTS_WITH=サインインすると NUBRIC が次のオプションで起動します:"
set "T_SHORTCUT=注意: 下のスタートアップ フォルダーにも NUBRIC へのショートカットがあります。削除してください。残しておくと、NUBRIC がそのショートカットのオプションで起動することがあります。"
set "T_START_FAILED=NUBRIC を起動できませんでした。次回のサインイン時に起動します。"
set "T_RUNNING=NUBRIC を起動しました。"
set "T_KEY_MAP=キーを自分で割り当てるときは、次のファイルに書きます。書き方は README.ja.md を参照してください:"
exit /b 0
