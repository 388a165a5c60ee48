# tarnwick_module(<name> SOURCES ... [DEPS ...])
# Declares the static library tarnwick_<name> with the project's warnings and
# definitions; DEPS are linked publicly.
function(tarnwick_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    set(target tarnwick_${name})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    tarnwick_warnings(${target})
    target_compile_definitions(${target} PUBLIC QT_NO_FOREACH QT_NO_URL_CAST_FROM_STRING)
    set_property(GLOBAL APPEND PROPERTY TARNWICK_MODULES ${name})
endfunction()

function(tarnwick_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endfunction()
