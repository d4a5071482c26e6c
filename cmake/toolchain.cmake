# Compiler settings, and the two functions that declare a library and a program.

# No fused contraction: the same seed must give the same world on every machine.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# GCC 12 reports overlaps and uninitialised reads inside std::string and std::optional that cannot happen.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()
find_program(MOLD mold)
if(MOLD)
  # Mold can leave a program's thread-local variables just below the page on which its writable segment begins, where
  # the loader then fails to protect them and the program does not start; a segment that begins a page of its own
  # leaves no such gap.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# quillon_library(NAME FOLDER links...) builds every source under FOLDER but a main.cpp as quillon_NAME.
function(quillon_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/precompiled.cpp)
  endif()
  add_library(quillon_${name} STATIC ${sources})
  target_link_libraries(quillon_${name} ${ARGN})
  target_precompile_headers(quillon_${name} REUSE_FROM quillon_common)
endfunction()

# quillon_program(NAME MAIN links...)
function(quillon_program name main)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
    return()
  endif()
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} resources)
endfunction()
