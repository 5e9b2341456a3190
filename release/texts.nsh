; What the setup and the uninstaller say, in English and in Japanese; NSIS picks the language of
; the user's display language (GetUserDefaultUILanguage), English for any other.

!macro TEXT NAME ENGLISH JAPANESE
  LangString ${NAME} ${LANG_ENGLISH} "${ENGLISH}"
  LangString ${NAME} ${LANG_JAPANESE} "${JAPANESE}"
!macroend

!insertmacro TEXT T_OPTIONS_TITLE "Options" "オプション"
!insertmacro TEXT T_OPTIONS_SUBTITLE \
  "NUBRIC is installed for you alone in $INSTDIR and starts when you sign in." \
  "NUBRIC をこのユーザー専用に $INSTDIR にインストールし、サインイン時に起動するようにします。"
!insertmacro TEXT T_MODE "What mute and the 255 key send:" "ミュート ボタンと 255 キーで送るキー:"
!insertmacro TEXT T_MODE_DEFAULT "&Default: mute sends Down five times, the 255 key Backspace" \
  "既定(&D): ミュートで下矢印を 5 回、255 キーで BackSpace"
!insertmacro TEXT T_MODE_A "Mode &A (-A): mute sends Shift+Right, the 255 key Ctrl+C" \
  "モード A(&A) (-A): ミュートで Shift+右矢印、255 キーで Ctrl+C"
!insertmacro TEXT T_MODE_B "Mode &B (-B): mute sends Shift+Right, the 255 key taps Ctrl" \
  "モード B(&B) (-B): ミュートで Shift+右矢印、255 キーで Ctrl を 1 回押す"
!insertmacro TEXT T_CLEANUP "&Memory cleanup 30 s and 60 s after start (-M)" \
  "起動の 30 秒後と 60 秒後にメモリーを整理する(&M) (-M)"
!insertmacro TEXT T_MONITOR "Open the &resource monitor at start (-R)" \
  "起動時にリソース モニターを開く(&R) (-R)"

!insertmacro TEXT T_FOUND_OTHER \
  "NUBRIC is running from another folder. Setup closes it; from now on the installed NUBRIC starts instead:" \
  "別のフォルダーから NUBRIC が実行されています。セットアップはこれを終了し、今後はインストールした NUBRIC が起動します:"
!insertmacro TEXT T_FOUND_KEY_MAP \
  "The nubric.ini beside it no longer applies. To keep these keys, move it to $APPDATA\NUBRIC\" \
  "その横にある nubric.ini は使われなくなります。このキー割り当てを使い続けるには、$APPDATA\NUBRIC\ に移動してください。"
!insertmacro TEXT T_FOUND_SHORTCUT \
  "Your Startup folder also holds a shortcut to NUBRIC, which would start a second one with its own options. Delete it:" \
  "スタートアップ フォルダーにも NUBRIC へのショートカットがあり、サインイン時にそのオプションで NUBRIC が起動することがあります。削除してください:"

!insertmacro TEXT T_BAD_OPTION \
  "Unknown option: $1$\r$\nOptions: /S (silent), /MODE=DEFAULT, /MODE=A, /MODE=B, /M (memory cleanup), /R (resource monitor).$\r$\nNothing was changed." \
  "不明なオプションです: $1$\r$\nオプション: /S (確認なし)、/MODE=DEFAULT、/MODE=A、/MODE=B、/M (メモリー整理)、/R (リソース モニター)$\r$\n何も変更していません。"
!insertmacro TEXT T_ENDING "Closing the running NUBRIC..." "実行中の NUBRIC を終了しています..."
!insertmacro TEXT T_END_FAILED \
  "NUBRIC did not close within 20 seconds. Right-click its taskbar button, choose Close window, then run the setup again." \
  "NUBRIC が 20 秒たっても終了しませんでした。タスクバーの NUBRIC を右クリックして「ウィンドウを閉じる」を選んでから、もう一度セットアップを実行してください。"
!insertmacro TEXT T_NOTHING_CHANGED "Nothing was changed." "何も変更していません。"
!insertmacro TEXT T_NO_FOLDER "Could not create the folder $INSTDIR." "フォルダー $INSTDIR を作成できませんでした。"
!insertmacro TEXT T_COPY_FAILED "Could not write the files of NUBRIC to $INSTDIR." \
  "NUBRIC のファイルを $INSTDIR に書き込めませんでした。"
!insertmacro TEXT T_FILE_IN_USE \
  "Another program is using this file, so it cannot be replaced. Close that program, then run the setup again:" \
  "このファイルは別のプログラムが使用中のため、置き換えられませんでした。そのプログラムを閉じてから、もう一度セットアップを実行してください:"
!insertmacro TEXT T_REGISTER_FAILED \
  "Could not register NUBRIC to start when you sign in (a policy or security software may block it), under:" \
  "サインイン時に NUBRIC が起動するように登録できませんでした (ポリシーやセキュリティ ソフトが禁止している可能性があります)。登録先:"
!insertmacro TEXT T_APPS_FAILED "Could not add NUBRIC to Settings > Apps, under:" \
  "NUBRIC を [設定] の [アプリ] に登録できませんでした。登録先:"
!insertmacro TEXT T_MENU_FAILED "Could not make the Start menu folder:" "スタート メニューのフォルダーを作成できませんでした:"
!insertmacro TEXT T_NOT_INSTALLED "NUBRIC was not installed." "NUBRIC はインストールされませんでした。"
!insertmacro TEXT T_KEPT_AS_BEFORE \
  "NUBRIC was not updated: its files and its start at sign-in are as they were, and it runs as before." \
  "NUBRIC は更新されませんでした。ファイルとサインイン時の起動の設定は元のままで、NUBRIC も以前と同じように実行しています。"
!insertmacro TEXT T_INSTALLED "NUBRIC is installed in $INSTDIR and starts when you sign in." \
  "NUBRIC を $INSTDIR にインストールしました。サインインすると起動します。"
!insertmacro TEXT T_NO_EXAMPLE "Could not write an example key map to $APPDATA\NUBRIC\nubric.ini." \
  "キー割り当ての例を $APPDATA\NUBRIC\nubric.ini に書き込めませんでした。"
!insertmacro TEXT T_RUNNING "NUBRIC is running now." "NUBRIC を起動しました。"

!insertmacro TEXT T_LINK_README "NUBRIC README" "NUBRIC の説明"
!insertmacro TEXT T_README_FILE "README.txt" "README.ja.txt"
!insertmacro TEXT T_LINK_KEY_MAP "Key map (nubric.ini)" "キー割り当て (nubric.ini)"
!insertmacro TEXT T_LINK_UNINSTALL "Uninstall NUBRIC" "NUBRIC のアンインストール"

!insertmacro TEXT T_UN_TOP \
  "NUBRIC is closed and removed from $INSTDIR, with its start at sign-in, its Start menu folder and its entry in Settings > Apps. Your key map $APPDATA\NUBRIC\nubric.ini stays." \
  "NUBRIC を終了し、$INSTDIR から削除します。サインイン時の起動、スタート メニューのフォルダー、[設定] の [アプリ] の項目も削除します。キー割り当てファイル $APPDATA\NUBRIC\nubric.ini は残します。"
!insertmacro TEXT T_UN_END_FAILED \
  "NUBRIC did not close within 20 seconds. Right-click its taskbar button, choose Close window, then remove NUBRIC again." \
  "NUBRIC が 20 秒たっても終了しませんでした。タスクバーの NUBRIC を右クリックして「ウィンドウを閉じる」を選んでから、もう一度アンインストールしてください。"
!insertmacro TEXT T_UNREGISTER_FAILED "Could not remove the start of NUBRIC when you sign in, under:" \
  "サインイン時の NUBRIC の起動を解除できませんでした。登録先:"
!insertmacro TEXT T_UN_NOTHING_CHANGED "NUBRIC was not removed; nothing was changed." \
  "NUBRIC は削除されませんでした。何も変更していません。"
!insertmacro TEXT T_UN_FOLDER_LEFT "Files that are not NUBRIC's stay in its folder:" \
  "NUBRIC のものではないファイルがフォルダーに残っています:"
!insertmacro TEXT T_UN_DONE "NUBRIC is removed." "NUBRIC を削除しました。"
!insertmacro TEXT T_UN_KEY_MAP_KEPT "Your key map stays; delete it yourself if you no longer want it:" \
  "キー割り当てファイルは残してあります。不要なら手動で削除してください:"
