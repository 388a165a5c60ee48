# tarnwick_check_layers()
# The layer rules of the source tree, checked twice: the include lines on
# every build (CheckLayers.cmake), and here, at configure time, that no module
# declared with tarnwick_module but the shell itself links the shell.
function(tarnwick_check_layers)
    get_property(modules GLOBAL PROPERTY TARNWICK_MODULES)
    list(REMOVE_ITEM modules app)
    foreach(module ${modules})
        get_target_property(links tarnwick_${module} LINK_LIBRARIES)
        if(links AND "tarnwick_app" IN_LIST links)
            message(FATAL_ERROR "tarnwick_${module} lies below the shell but links tarnwick_app")
        endif()
    endforeach()
    add_custom_target(tarnwick_layers ALL
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMENT "Checking that no module includes from a layer above its own"
        VERBATIM)
endfunction()
