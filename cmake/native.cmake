# Native build: unit tests, benchmarks, fuzzing.
enable_testing()
find_package(GTest REQUIRED)

file(GLOB NUBRIC_UNIT_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(unit_tests ${NUBRIC_UNIT_TESTS})
target_link_libraries(unit_tests PRIVATE nubric_fake GTest::gtest GTest::gtest_main)
target_include_directories(unit_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/unit)
include(GoogleTest)
gtest_discover_tests(unit_tests WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)

add_test(NAME keystring_dump_golden
         COMMAND ${PROJECT_SOURCE_DIR}/tests/golden/run-golden.sh $<TARGET_FILE:keystring-dump>
                 ${PROJECT_SOURCE_DIR}/tests/golden)

if(NUBRIC_BENCH)
  add_subdirectory(${PROJECT_SOURCE_DIR}/bench ${CMAKE_BINARY_DIR}/bench)
endif()
if(NUBRIC_FUZZ)
  add_subdirectory(${PROJECT_SOURCE_DIR}/fuzz ${CMAKE_BINARY_DIR}/fuzz)
endif()
