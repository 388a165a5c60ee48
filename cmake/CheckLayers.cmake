# Checks that every source file under SOURCE_DIR/src includes only from the
# layers below its own. Run as a script:
#   cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
# It fails, naming every offending line, when a folder includes from its own
# rank or above (for example a module below the shell from src/app/), when a
# desktop backend or its headers are reached from outside the entry points,
# and when a folder under src/ is not in the table below.
cmake_policy(SET CMP0057 NEW)

# The folders, lowest first. A folder may include from the folders listed
# before it; folders on one line are siblings, which never include each other
# (the terminal programs in src/run/ stand beside the forms: they run scripts
# and packages, and know nothing of the pages; control from outside stands
# beside the pages, and the shell connects the two).
set(ranks
    "platform"
    "resources"
    "context"
    "widgets"
    "keys"
    "targeting"
    "hooks"
    "input"
    "keycapture"
    "pickers"
    "commands"
    "storage"
    "engine"
    "packages"
    "forms run"
    "editor"
    "scriptlist"
    "clicking control library recorder scriptcentre"
    "app")

# The desktop backends: only the entry points (the files directly in src/ and
# the terminal programs in src/run/) choose one; inside a backend, its own
# files include each other.
set(backends platform/x11 platform/sim)
set(entry_points run)
# Headers of the X11 backend's libraries, for src/platform/x11/ alone.
set(x11_headers X11 xkbcommon xcb)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckLayers: SOURCE_DIR is not set")
endif()

set(rank 0)
foreach(line ${ranks})
    string(REPLACE " " ";" folders "${line}")
    foreach(folder ${folders})
        set(rank_of_${folder} ${rank})
    endforeach()
    math(EXPR rank "${rank} + 1")
endforeach()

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
    if(NOT DEFINED rank_of_${layer})
        list(APPEND violations "src/${source}: src/${layer} is no known layer (add it to CheckLayers.cmake)")
        continue()
    endif()
    set(in_backend "")
    foreach(backend ${backends})
        if(source MATCHES "^${backend}/")
            set(in_backend ${backend})
        endif()
    endforeach()
    file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]*)[\">].*$" "\\1" path "${line}")
        string(STRIP "${line}" shown)
        if(NOT path MATCHES "/")
            continue()
        endif()
        string(REGEX REPLACE "/.*$" "" target "${path}")
        if(target IN_LIST x11_headers)
            if(NOT in_backend STREQUAL "platform/x11")
                list(APPEND violations "src/${source}: ${shown} (X11 headers belong to src/platform/x11)")
            endif()
            continue()
        endif()
        if(NOT EXISTS "${SOURCE_DIR}/src/${target}")
            continue()
        endif()
        foreach(backend ${backends})
            if(path MATCHES "^${backend}/" AND NOT in_backend STREQUAL backend
               AND NOT layer IN_LIST entry_points)
                list(APPEND violations "src/${source}: ${shown} (only the entry points choose a backend)")
            endif()
        endforeach()
        if(target STREQUAL layer)
            continue()
        endif()
        if(NOT DEFINED rank_of_${target})
            list(APPEND violations "src/${source}: ${shown} (src/${target} is no known layer)")
        elseif(NOT rank_of_${target} LESS rank_of_${layer})
            list(APPEND violations "src/${source}: ${shown} (src/${layer} may not include from src/${target})")
        endif()
    endforeach()
endforeach()

if(violations)
    string(REPLACE ";" "\n  " listed "${violations}")
    message(FATAL_ERROR "Includes that break the layers:\n  ${listed}")
endif()
