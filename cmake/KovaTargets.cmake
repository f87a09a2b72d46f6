# Shared build settings: one INTERFACE target for warnings, one for the Big5 execution
# character set, and helpers for tests, benchmarks and fuzz targets.

add_library(kova_warnings INTERFACE)
target_compile_options(kova_warnings INTERFACE
  -Wall -Wextra -Wformat=2 -Wnon-virtual-dtor -Wvla -Wundef -Wcast-align
  $<$<COMPILE_LANGUAGE:CXX>:-Woverloaded-virtual>)
if(KOVA_WERROR)
  target_compile_options(kova_warnings INTERFACE -Werror)
endif()

# The system keeps its text as Big5 (code page 950); literals in the UTF-8 sources are
# converted by GCC. Clang (fuzz builds) keeps them as UTF-8.
add_library(kova_charset INTERFACE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(kova_charset INTERFACE -fexec-charset=CP950)
endif()

# kova_library(name STATIC|SHARED sources... [LIBS libs...])
# A system target: warnings and the Big5 character set, headers beside the sources.
function(kova_library name kind)
  cmake_parse_arguments(K "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  add_library(${name} ${kind} ${K_SOURCES} ${K_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE kova_warnings kova_charset ${K_LIBS} PUBLIC ${K_PUBLIC_LIBS})
endfunction()

# kova_test(name SOURCES ... LIBS ... [LABELS ...])
# A GoogleTest program with the shared test support and main (tests/support/): every test
# runs in a fresh platform::Runtime.
function(kova_test name)
  if(NOT KOVA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(K "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_link_libraries(${name} PRIVATE kova_warnings kova_charset kova_test_main kova_test_support
    GTest::gtest GTest::gmock ${K_LIBS})
  target_compile_definitions(${name} PRIVATE KOVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KOVA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS "${K_LABELS}")
endfunction()

# kova_fuzzer(name SOURCES ... LIBS ...)
# With libFuzzer (clang) a real fuzzer; otherwise the replay driver, run by CTest over the
# seed corpus fuzz/corpus/<name>/ and a bounded number of deterministic mutations.
function(kova_fuzzer name)
  cmake_parse_arguments(K "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_link_libraries(${name} PRIVATE kova_warnings ${K_LIBS})
  set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  if(KOVA_LIBFUZZER)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    if(KOVA_BUILD_TESTS)
      add_test(NAME fuzz.${name} COMMAND ${name} ${corpus})
      set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz)
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY KOVA_FUZZERS ${name})
endfunction()

# kova_bench(name SOURCES ... LIBS ...)
# A Google Benchmark program with the shared test support and a main that makes the
# platform::Runtime; never run as a test.
function(kova_bench name)
  cmake_parse_arguments(K "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_link_libraries(${name} PRIVATE kova_warnings kova_charset kova_bench_main kova_test_support
    benchmark::benchmark ${K_LIBS})
  target_compile_definitions(${name} PRIVATE KOVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# kova_game_part(name LIBS libs...)
# One folder of the game program (frame, session, scene, panels, shop): an OBJECT library of
# the folder's sources but main.cpp. The folders define CMainFrame methods for one another,
# so they are only ever linked together: through kova_game, which carries the objects of
# every part and their dependencies, and which `kova` and every game test program link.
add_library(kova_game INTERFACE)
function(kova_game_part name)
  cmake_parse_arguments(K "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  kova_library(${name} OBJECT SOURCES ${sources} PUBLIC_LIBS ${K_LIBS})
  target_link_libraries(kova_game INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()
