# Shared build rules: warnings, sanitizers and the one-library-per-folder helper.

set(PARK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
# GCC 12 at -O2 reports overlapping copies inside libstdc++'s string code
# wherever a string is built with operator+ (its bug 105651); there are none.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND PARK_WARNINGS -Wno-restrict)
endif()
if(PARK_WERROR)
  list(APPEND PARK_WARNINGS -Werror)
endif()

if(PARK_LIBFUZZER)
  # Instrument the libraries too, so the fuzzer sees coverage inside them.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(PARK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang's function-type check cannot be emitted for split coroutines
    # ("Cannot represent a difference across sections"); the routines are coroutines.
    add_compile_options(-fno-sanitize=function)
  endif()
  add_link_options(-fsanitize=address,undefined)
endif()

# A static library made of every .cpp below one or more folders, less the
# files given after EXCLUDE (paths from the project root). Headers are
# included by their path from the project root ("engine/core/object.h").
function(park_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  set(srcs)
  foreach(folder ${arg_UNPARSED_ARGUMENTS})
    file(GLOB_RECURSE folder_srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND srcs ${folder_srcs})
  endforeach()
  foreach(excluded ${arg_EXCLUDE})
    list(REMOVE_ITEM srcs "${PROJECT_SOURCE_DIR}/${excluded}")
  endforeach()
  if(NOT srcs)
    set(srcs "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${srcs})
  # Whoever includes these headers compiles them as C++20, in this project or another.
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${PARK_WARNINGS})
endfunction()

# A GoogleTest program made of every .cpp below tests/<folder>.
function(park_tests name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} park_test_support GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${PARK_WARNINGS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
