# tarnwick_test(<name> LABEL unit|gui|x11 [XTOOLS] SOURCES ... DEPS ... [USES <program> ...])
# Declares a GoogleTest program linked with the shared test support and
# registers its cases with ctest under the given label. Programs of the x11
# label get the support that starts a private Xvfb and installs the real
# backend; the others run on Qt's offscreen platform. XTOOLS adds the Xlib
# helpers of tests/x11; each program in USES is built first and its path is
# given as a definition named after it (tarnwick_xprobe: TARNWICK_XPROBE,
# tarnwick-run: TARNWICK_RUN, resource-probe: TARNWICK_RESOURCE_PROBE).
function(tarnwick_test name)
    cmake_parse_arguments(ARG "XTOOLS" "LABEL" "SOURCES;DEPS;USES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_XTOOLS)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/x11/xtools.cpp ${CMAKE_SOURCE_DIR}/tests/x11/xtools.h)
        target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/x11)
    endif()
    foreach(program ${ARG_USES})
        string(TOUPPER "${program}" definition)
        string(REPLACE "-" "_" definition "${definition}")
        if(NOT definition MATCHES "^TARNWICK")
            string(PREPEND definition "TARNWICK_")
        endif()
        add_dependencies(${name} ${program})
        target_compile_definitions(${name} PRIVATE ${definition}="$<TARGET_FILE:${program}>")
    endforeach()
    if(ARG_LABEL STREQUAL "x11")
        target_link_libraries(${name} PRIVATE tarnwick_x11testsupport ${ARG_DEPS})
    else()
        target_link_libraries(${name} PRIVATE tarnwick_testsupport ${ARG_DEPS})
    endif()
    tarnwick_warnings(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ARG_LABEL STREQUAL "x11")
        set(platform_env "QT_QPA_PLATFORM=xcb")
    else()
        set(platform_env "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${name}
        PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "${platform_env}"
        DISCOVERY_TIMEOUT 60)
endfunction()

# tarnwick_screenshots(<name> SOURCES ... DEPS ...)
# Not a test: a program that renders windows to PNG files under a real X
# server for a person to look at (scripts/screenshots.sh).
function(tarnwick_screenshots name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt5::Test)
    tarnwick_warnings(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()
