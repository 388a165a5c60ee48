# Checks that every source file under SOURCE_DIR/src includes only from its
# own layer and the layers below it. Run as a script:
#   cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
# It fails (and names every offending line) when a module reaches up, for
# example when a module below the shell includes from src/app/.
#
# The layers, lowest first; a folder may include from the folders listed for
# it. Files directly in src/ (start-up) may include from everywhere.

set(platform_may    platform)
set(context_may     platform context)
set(widgets_may     platform context widgets)
set(machinery       platform context widgets input targeting commands forms engine packages)
set(input_may       ${machinery})
set(targeting_may   ${machinery})
set(commands_may    ${machinery})
set(engine_may      ${machinery})
set(packages_may    ${machinery})
set(forms_may       ${machinery})
set(pages           ${machinery} clicking editor library recorder scriptcentre)
set(editor_may      ${pages})
set(clicking_may    ${pages})
set(library_may     ${pages})
set(recorder_may    ${pages})
set(scriptcentre_may ${pages})
# Control from outside knows no page; the shell connects it to them.
set(control_may     control)
set(app_may         ${pages} control app)
set(run_may         platform context input targeting commands engine packages run)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckLayers: SOURCE_DIR is not set")
endif()

# This only reads the tree; the build's own sources are listed by hand.
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
set(violations "")
foreach(source ${sources})
    string(REPLACE "/" ";" parts "${source}")
    list(LENGTH parts depth)
    if(depth LESS 2)
        continue()
    endif()
    list(GET parts 0 layer)
    if(NOT DEFINED ${layer}_may)
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^#include \"[^\"]*/[^\"]*\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^#include \"([^/\"]*)/.*$" "\\1" target "${line}")
        list(FIND ${layer}_may "${target}" allowed)
        if(allowed EQUAL -1 AND EXISTS "${SOURCE_DIR}/src/${target}")
            list(APPEND violations "src/${source}: ${line} (src/${layer} may not include from src/${target})")
        endif()
    endforeach()
endforeach()

if(violations)
    string(REPLACE ";" "\n  " listed "${violations}")
    message(FATAL_ERROR "Includes that reach up a layer:\n  ${listed}")
endif()
