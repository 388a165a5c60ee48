# Instrumented builds, each in a build folder of its own (see test.sh and
# scripts/race.sh). The options instrument every target of the build, the
# moc output and the test programs included: a sanitizer sees only what it
# instruments.
#
# TARNWICK_SANITIZE: "address,undefined" or "thread" (empty: none). Reports
#   halt the program (no recovery), frame pointers keep stacks readable.
# TARNWICK_FUZZ: also instrument for coverage and build the libFuzzer
#   targets of tests/fuzz (needs clang).
set(TARNWICK_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread")
option(TARNWICK_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(TARNWICK_SANITIZE)
    add_compile_options(-fsanitize=${TARNWICK_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=${TARNWICK_SANITIZE})
endif()

if(TARNWICK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TARNWICK_FUZZ needs clang (configure with CXX=clang++)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
