# The layers of src/, lowest first. A source file of one layer's folder includes the headers of
# its own layer and of those below it, never of one above: each layer's library links only the
# libraries below it, but every header lives under the one include root src/, so the compiler
# alone would accept an include that climbs. pelfin_check_layers makes such an include fail the
# build of its library.
set(PELFIN_LAYERS Platform Shared Networking Models Services ViewModels Views App)

# Before `target` compiles, checks the includes of its sources under src/; runs again only when
# one of them changes.
function(pelfin_check_layers target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(checked "")
    foreach(source IN LISTS sources)
        if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(h|cpp)$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE)
        if(source MATCHES "^${PROJECT_SOURCE_DIR}/src/")
            list(APPEND checked "${source}")
        endif()
    endforeach()
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_layer_sources.txt")
    list(JOIN checked "\n" listed)
    file(CONFIGURE OUTPUT "${list_file}" CONTENT "${listed}\n")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_layers.stamp")
    # Joined with commas: a list would be split into several arguments on the command line.
    list(JOIN PELFIN_LAYERS "," layers)
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DLAYERS=${layers}" "-DROOT=${PROJECT_SOURCE_DIR}/src"
                "-DSOURCES=${list_file}" "-DSTAMP=${stamp}"
                -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
        DEPENDS ${checked} "${list_file}" "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
        COMMENT "Checking that ${target} includes no layer above its own"
        VERBATIM)
    add_custom_target(${target}_layers DEPENDS "${stamp}")
    add_dependencies(${target} ${target}_layers)
endfunction()
