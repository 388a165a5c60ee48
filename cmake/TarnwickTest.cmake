# tarnwick_test(<name> LABEL unit|gui|x11 SOURCES ... DEPS ...)
# Declares a GoogleTest program linked with the shared test support and
# registers its cases with ctest under the given label. Programs of the x11
# label get the support that starts a private Xvfb and installs the real
# backend; the others run on Qt's offscreen platform.
function(tarnwick_test name)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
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
