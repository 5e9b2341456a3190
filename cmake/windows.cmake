# Windows builds (mingw-w64): the program itself and the helpers of the end-to-end tests.
enable_testing()

enable_language(RC)
list(TRANSFORM NUBRIC_WIN32_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
add_executable(nubric WIN32 ${NUBRIC_WIN32_SOURCES})
# The writes of the key map file: a library of its own, linked only into a program that saves it.
list(TRANSFORM NUBRIC_WIN32_WRITE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
add_library(nubric_win32_writes STATIC ${NUBRIC_WIN32_WRITE_SOURCES})
target_link_libraries(nubric_win32_writes PUBLIC nubric_logic)
target_compile_definitions(nubric_win32_writes PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
# The notification area icons, from their pixel art in text form.
set(NUBRIC_ICONS)
foreach(look on off)
  set(ico ${CMAKE_BINARY_DIR}/icons/icon_${look}.ico)
  add_custom_command(OUTPUT ${ico}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
                     COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/make_icon.py
                             ${PROJECT_SOURCE_DIR}/src/resources/icons/${look}.txt ${ico}
                     DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_icon.py
                             ${PROJECT_SOURCE_DIR}/src/resources/icons/${look}.txt
                     VERBATIM)
  list(APPEND NUBRIC_ICONS ${ico})
endforeach()
add_custom_target(nubric_icons DEPENDS ${NUBRIC_ICONS})
# The texts of both languages, packed by a build tool run on this machine.
find_program(NUBRIC_HOST_CXX NAMES g++ c++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(NUBRIC_PACKED_TEXTS ${NUBRIC_GENERATED}/language/packed_texts_data.h)
set(NUBRIC_PACKER_SOURCES tools/pack_texts.cpp tools/text_packer.cpp src/language/english.cpp
                          src/language/japanese.cpp)
list(TRANSFORM NUBRIC_PACKER_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
add_custom_command(OUTPUT ${NUBRIC_PACKED_TEXTS}
                   COMMAND ${NUBRIC_HOST_CXX} -std=c++20 -O1 -I${PROJECT_SOURCE_DIR}
                           -I${PROJECT_SOURCE_DIR}/src -I${NUBRIC_GENERATED}
                           ${NUBRIC_PACKER_SOURCES} -o ${CMAKE_BINARY_DIR}/pack_texts
                   COMMAND ${CMAKE_BINARY_DIR}/pack_texts ${NUBRIC_PACKED_TEXTS}
                   DEPENDS ${NUBRIC_PACKER_SOURCES} ${NUBRIC_EXAMPLE_HEADER}
                           ${PROJECT_SOURCE_DIR}/tools/text_packer.h
                           ${PROJECT_SOURCE_DIR}/src/language/texts.h
                           ${PROJECT_SOURCE_DIR}/src/language/text_row.h
                           ${PROJECT_SOURCE_DIR}/src/language/packed_texts.h
                   VERBATIM)
target_sources(nubric PRIVATE ${NUBRIC_PACKED_TEXTS})
# The files with frames larger than a page (see the top CMakeLists.txt): the key map's and the
# paths' buffers live on the stack, not on a heap.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set_source_files_properties(
    src/keymap/key_map_reload.cpp src/keymap/key_map_update.cpp src/settings/key_settings.cpp
    src/shell/program.cpp src/win32/win32_files.cpp src/win32/winmain.cpp
    tools/keystring_dump.cpp
    PROPERTIES COMPILE_OPTIONS "-mstack-arg-probe;-Wno-frame-larger-than")
endif()
# With -fdata-sections, mingw's GCC gives a zero-initialised variable a .data$ section of its own
# instead of .bss, and the exe a .data section of 512 bytes in the file for its 4 bytes.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/win32/foreground_watch.cpp PROPERTIES
                            COMPILE_OPTIONS -fno-data-sections)
# The manifest's assembly version is the version record's, from its one place.
set(NUBRIC_VERSION_HEADER ${PROJECT_SOURCE_DIR}/src/resources/version.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NUBRIC_VERSION_HEADER})
file(STRINGS ${NUBRIC_VERSION_HEADER} NUBRIC_VERSION REGEX "NUBRIC_FILE_VERSION_TEXT")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" NUBRIC_VERSION "${NUBRIC_VERSION}")
configure_file(${PROJECT_SOURCE_DIR}/src/resources/nubric.manifest.in
               ${NUBRIC_GENERATED}/resources/nubric.manifest @ONLY)
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/resources/nubric.rc PROPERTIES
                            OBJECT_DEPENDS "${NUBRIC_GENERATED}/resources/nubric.manifest;${NUBRIC_ICONS}")
target_link_libraries(nubric PRIVATE nubric_win32_writes nubric_logic)
target_include_directories(nubric PRIVATE ${CMAKE_BINARY_DIR}/icons ${NUBRIC_GENERATED}/resources)
add_dependencies(nubric nubric_icons)
target_compile_definitions(nubric PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
# The process starts at ProcessEntry, without the C run time's start-up code (see winmain.cpp); on
# i686 C names carry a leading underscore.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(NUBRIC_ENTRY _ProcessEntry)
else()
  set(NUBRIC_ENTRY ProcessEntry)
endif()
# The link map names every input section and symbol the exe was made of: the stripped exe keeps
# none, and the PE checks look there for static initializers.
set(NUBRIC_MAP ${CMAKE_BINARY_DIR}/nubric.map)
target_link_options(nubric PRIVATE -nostartfiles -Wl,-e,${NUBRIC_ENTRY} -Wl,--gc-sections -s
                    -Wl,-Map=${NUBRIC_MAP})

# The dry run for users, on the system's layout and code page; it ships beside nubric.exe.
add_executable(keystring-dump ${PROJECT_SOURCE_DIR}/tools/keystring_dump.cpp
                              ${PROJECT_SOURCE_DIR}/tools/dump_platform_win32.cpp
                              ${PROJECT_SOURCE_DIR}/src/win32/win32_ansi_code_page.cpp
                              ${PROJECT_SOURCE_DIR}/src/win32/win32_files.cpp
                              ${PROJECT_SOURCE_DIR}/src/win32/win32_keyboard.cpp)
target_link_libraries(keystring-dump PRIVATE nubric_logic shell32)
target_include_directories(keystring-dump PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(keystring-dump PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_link_options(keystring-dump PRIVATE -Wl,--gc-sections -s)

add_subdirectory(${PROJECT_SOURCE_DIR}/tests/e2e ${CMAKE_BINARY_DIR}/e2e)

add_test(NAME pe_imports_system_dlls_only
         COMMAND ${PROJECT_SOURCE_DIR}/tests/pe/check-pe.sh $<TARGET_FILE:nubric> ${CMAKE_OBJDUMP})
add_test(NAME pe_no_static_initializers
         COMMAND ${PROJECT_SOURCE_DIR}/tests/pe/check-no-initializers.sh ${NUBRIC_MAP})
