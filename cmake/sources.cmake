# The source files of each library and program, listed by hand: a file joins a build only when
# it is named here.

# The key-string sender.
set(NUBRIC_KEYSTRING_SOURCES
    src/keystring/key_names.cpp
    src/keystring/key_string_walk.cpp
    src/keystring/repeat_count.cpp
    src/keystring/send_key_string.cpp)

# The user's key map file: decoding, parsing, the start-up check's dry run and messages; the
# program's own texts in each language.
set(NUBRIC_KEYMAP_SOURCES
    src/keymap/check_layout.cpp
    src/keymap/key_map.cpp
    src/keymap/key_map_lines.cpp
    src/keymap/key_map_parser.cpp
    src/keymap/key_map_start_check.cpp
    src/keymap/key_map_text.cpp
    src/keymap/key_map_update.cpp
    src/keymap/key_map_reload.cpp
    src/keymap/key_map_save.cpp
    src/keymap/shown_text.cpp
    src/keymap/unicode_text.cpp
    src/keymap/user_key_map.cpp
    src/language/english.cpp
    src/language/japanese.cpp
    src/language/packed_texts.cpp)

# The rest of the platform-free logic: the hot-key set and dispatcher, the application shell,
# the memory trim.
set(NUBRIC_LOGIC_SOURCES
    src/remap/dispatcher.cpp
    src/remap/hot_key_set.cpp
    src/remap/key_action.cpp
    src/remap/key_table.cpp
    src/remap/program_in_front.cpp
    src/shell/box_foreground.cpp
    src/shell/command_line.cpp
    src/shell/icon_menu.cpp
    src/shell/launcher.cpp
    src/shell/main_window.cpp
    src/shell/menu_files.cpp
    src/shell/notice_queue.cpp
    src/shell/options.cpp
    src/shell/program.cpp
    src/settings/file_key_map_save.cpp
    src/settings/key_settings.cpp
    src/settings/offered_keys.cpp
    src/trim/memory_trim.cpp
    src/trim/zero_fill.cpp)

# The recording fakes: the keyboard alone and a stand-in of code page 932 (the sender's and the
# key map's tests, the dry-run tool, the fuzzers), and one fake per interface of the platform
# (the logic's tests).
set(NUBRIC_FAKE_KEYBOARD_SOURCES
    src/fake/call_log.cpp
    src/fake/fake_ansi_code_page.cpp
    src/fake/fake_keyboard.cpp
    src/fake/us_layout.cpp)
set(NUBRIC_FAKES_SOURCES
    src/fake/fake_banner.cpp
    src/fake/fake_clock.cpp
    src/fake/fake_command_line.cpp
    src/fake/fake_files.cpp
    src/fake/fake_hot_keys.cpp
    src/fake/fake_memory_blocks.cpp
    src/fake/fake_processes.cpp
    src/fake/fake_timers.cpp)

# The Win32 backend and the program entry.
set(NUBRIC_WIN32_SOURCES
    src/win32/banner_window.cpp
    src/win32/folder_changes.cpp
    src/win32/foreground_watch.cpp
    src/win32/hidden_main_window.cpp
    src/win32/key_settings_dialog.cpp
    src/win32/message_boxes.cpp
    src/win32/notification_icon.cpp
    src/win32/owned_window.cpp
    src/win32/panel.cpp
    src/win32/taskbar_entry.cpp
    src/win32/text.cpp
    src/win32/timer.cpp
    src/win32/win32_ansi_code_page.cpp
    src/win32/win32_desktop.cpp
    src/win32/win32_documents.cpp
    src/win32/win32_files.cpp
    src/win32/win32_folder_watch.cpp
    src/win32/win32_keyboard.cpp
    src/win32/win32_open_programs.cpp
    src/win32/win32_system.cpp
    src/win32/win32_ui_language.cpp
    src/win32/window_procedure.cpp
    src/win32/windows_constants.cpp
    src/win32/winmain.cpp
    src/resources/nubric.rc)
# What the Win32 backend writes: a library of its own, whose objects join a program only when it
# calls them (their system imports with them).
set(NUBRIC_WIN32_WRITE_SOURCES
    src/win32/win32_writable_files.cpp)
