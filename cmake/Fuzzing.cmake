# libFuzzer targets, shared by every sub-project.
#
# With TAVREN_FUZZ (the `fuzz` preset, clang only) a target becomes a libFuzzer binary built
# with AddressSanitizer and UndefinedBehaviorSanitizer, and `fuzz.<name>` runs it for
# TAVREN_FUZZ_SECONDS over its corpus; the `fuzz` target runs them all, one after the other.
# In every other build the same fuzz function is linked to a small replay driver instead and its
# corpus becomes a ctest entry, `fuzz.replay.<name>`, so an input that once crashed stays a test.
#
#   tavren_add_fuzzer(<name> SOURCES <files...> LIBRARIES <targets...> CORPUS <directory>)
include_guard(GLOBAL)

option(TAVREN_FUZZ "Build only the libFuzzer targets (clang; the fuzz preset)" OFF)
set(TAVREN_FUZZ_SECONDS 180 CACHE STRING "How long `fuzz` runs each libFuzzer target")

set(TAVREN_FUZZ_REPLAY_MAIN "${CMAKE_CURRENT_LIST_DIR}/fuzz_replay_main.cpp")

if(TAVREN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAVREN_FUZZ needs clang (libFuzzer); use `cmake --preset fuzz`")
  endif()
  # Everything in the build, libraries included, carries the coverage counters and the checks.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(NOT TARGET fuzz)
    add_custom_target(fuzz COMMENT "libFuzzer targets, ${TAVREN_FUZZ_SECONDS} s each")
  endif()
endif()

function(tavren_add_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 FUZZ "" "CORPUS" "SOURCES;LIBRARIES")
  if(TAVREN_FUZZ)
    add_executable(${name} ${FUZZ_SOURCES})
    target_link_libraries(${name} PRIVATE ${FUZZ_LIBRARIES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    # New inputs land in the build tree; the checked-in corpus only seeds. A crash is written to
    # fuzz-artifacts/; copy it into the corpus directory to keep it as a replayed test.
    set(work "${CMAKE_BINARY_DIR}/fuzz-corpus/${name}")
    set(artifacts "${CMAKE_BINARY_DIR}/fuzz-artifacts")
    add_custom_target(fuzz.${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory "${work}" "${artifacts}"
      COMMAND $<TARGET_FILE:${name}> -max_total_time=${TAVREN_FUZZ_SECONDS} -timeout=10
              -print_final_stats=1 "-artifact_prefix=${artifacts}/${name}-" "${work}"
              "${FUZZ_CORPUS}"
      DEPENDS ${name}
      COMMENT "fuzzing ${name} for ${TAVREN_FUZZ_SECONDS} s"
      USES_TERMINAL)
    add_dependencies(fuzz fuzz.${name})
  else()
    add_executable(${name}_replay ${FUZZ_SOURCES} "${TAVREN_FUZZ_REPLAY_MAIN}")
    target_link_libraries(${name}_replay PRIVATE ${FUZZ_LIBRARIES})
    add_test(NAME fuzz.replay.${name} COMMAND ${name}_replay "${FUZZ_CORPUS}")
    set_tests_properties(fuzz.replay.${name} PROPERTIES LABELS unit)
  endif()
endfunction()
