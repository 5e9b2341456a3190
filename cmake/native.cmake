# Native build: the fakes, the dry-run tool, unit and golden tests, benchmarks, fuzzing.
enable_testing()
find_package(GTest REQUIRED)

add_library(nubric_fake_keyboard STATIC ${NUBRIC_FAKE_KEYBOARD_SOURCES})
target_link_libraries(nubric_fake_keyboard PUBLIC nubric_keystring)
add_library(nubric_fakes STATIC ${NUBRIC_FAKES_SOURCES})
target_link_libraries(nubric_fakes PUBLIC nubric_fake_keyboard nubric_logic)

add_executable(keystring-dump tools/keystring_dump.cpp tools/dump_platform_fake.cpp)
target_link_libraries(keystring-dump PRIVATE nubric_fake_keyboard nubric_logic)
target_include_directories(keystring-dump PRIVATE ${PROJECT_SOURCE_DIR})

add_executable(unit_tests
               tests/unit/box_foreground_test.cpp
               tests/unit/centred_origin_test.cpp
               tests/unit/check_layout_test.cpp
               tests/unit/command_line_test.cpp
               tests/unit/dispatcher_test.cpp
               tests/unit/foreground_character_test.cpp
               tests/unit/full_width_message_test.cpp
               tests/unit/icon_menu_test.cpp
               tests/unit/hot_key_retry_test.cpp
               tests/unit/hot_key_set_test.cpp
               tests/unit/instance_claim_test.cpp
               tests/unit/key_map_parser_test.cpp
               tests/unit/key_map_start_check_test.cpp
               tests/unit/key_map_text_test.cpp
               tests/unit/key_map_update_test.cpp
               tests/unit/key_map_reload_test.cpp
               tests/unit/key_map_save_test.cpp
               tests/unit/key_settings_test.cpp
               tests/unit/key_table_test.cpp
               tests/unit/launcher_test.cpp
               tests/unit/notice_queue_test.cpp
               tests/unit/options_test.cpp
               tests/unit/packed_texts_test.cpp
               tests/unit/program_start_test.cpp
               tests/unit/program_keys_test.cpp
               tests/unit/program_test.cpp
               tests/unit/send_key_string_test.cpp
               tests/unit/start_show_test.cpp
               tests/unit/startup_record_test.cpp
               tests/unit/text_types_test.cpp
               tests/unit/trim_test.cpp
               tests/unit/unique_handle_test.cpp
               tests/unit/us_layout_test.cpp
               tests/unit/user_key_map_test.cpp
               tools/text_packer.cpp)
target_link_libraries(unit_tests PRIVATE nubric_fakes GTest::gtest GTest::gtest_main)
target_include_directories(unit_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/unit ${PROJECT_SOURCE_DIR})
include(GoogleTest)
gtest_discover_tests(unit_tests WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)

add_test(NAME keystring_dump_golden
         COMMAND ${PROJECT_SOURCE_DIR}/tests/golden/run-golden.sh $<TARGET_FILE:keystring-dump>
                 ${PROJECT_SOURCE_DIR}/tests/golden)

# The release's texts as Windows reads them (scripts/dist.py's zip, the setup's texts).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME release_texts
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/release/release_texts_test.py)

if(NUBRIC_BENCH)
  add_subdirectory(${PROJECT_SOURCE_DIR}/bench ${CMAKE_BINARY_DIR}/bench)
endif()
if(NUBRIC_FUZZ)
  add_subdirectory(${PROJECT_SOURCE_DIR}/fuzz ${CMAKE_BINARY_DIR}/fuzz)
endif()
