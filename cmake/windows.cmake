# Windows builds (mingw-w64): the program itself and the helpers of the end-to-end tests.
enable_testing()

enable_language(RC)
list(TRANSFORM NUBRIC_WIN32_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
add_executable(nubric WIN32 ${NUBRIC_WIN32_SOURCES})
list(TRANSFORM NUBRIC_WIN32_WRITE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
add_library(nubric_win32_writes STATIC ${NUBRIC_WIN32_WRITE_SOURCES})
target_link_libraries(nubric_win32_writes PUBLIC nubric_logic)
target_compile_definitions(nubric_win32_writes PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/resources/nubric.rc PROPERTIES
                            OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/src/resources/nubric.manifest)
target_link_libraries(nubric PRIVATE nubric_win32_writes nubric_logic)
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
