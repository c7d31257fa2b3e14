# Proves who may include whom: with each library's own include folders and definitions, one
# header of every layer it may include must preprocess (so the probe is shown to work), and
# one header of every layer it must not include must be refused as not found. A layer is seen
# or not as a whole folder, so its first header stands for it; "Qt" stands for Qt's headers.
#   cmake -DCOMPILER=<c++> -DSOURCE=<repository> -DFLAGS=<folder of <library>.cmake>
#         -DWORK=<scratch folder> -P layer_includes_test.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: a library, the layers it may include, the layers it must not include.
set(cases
    "core|core|conductor report platform/toolkit platform/headless platform/os platform/qt ui app cli Qt"
    "conductor|conductor core|report platform/toolkit platform/headless platform/os platform/qt ui app cli Qt"
    "report|report conductor core|platform/toolkit platform/headless platform/os platform/qt ui app cli Qt"
    "toolkit|platform/toolkit core|conductor report platform/headless platform/os platform/qt ui app cli Qt"
    "headless_host|platform/headless platform/toolkit core|conductor report platform/os platform/qt ui app cli Qt"
    "os|platform/os core|conductor report platform/toolkit platform/headless platform/qt ui app cli Qt"
    "conductor_settings_file|platform/os conductor core|report platform/toolkit platform/headless platform/qt ui app cli Qt"
    "plant_folder|platform/os conductor core|report platform/toolkit platform/headless platform/qt ui app cli Qt"
    "qt_host|platform/qt platform/toolkit platform/os core Qt|conductor report platform/headless ui app cli"
    "ui|ui report conductor platform/toolkit platform/os core|platform/qt platform/headless app cli Qt"
    "app|app ui report conductor platform/toolkit platform/os core|platform/qt platform/headless cli Qt"
    "cli_lib|cli report conductor platform/os core|platform/qt platform/toolkit platform/headless ui app Qt")

# The header that stands for a layer.
function(layer_header layer result)
    if(layer STREQUAL "Qt")
        set(${result} "QtCore/QObject" PARENT_SCOPE)
        return()
    endif()
    file(GLOB headers RELATIVE "${SOURCE}" "${SOURCE}/${layer}/*.h")
    if(NOT headers)
        message(FATAL_ERROR "The layer ${layer} has no header to probe")
    endif()
    list(SORT headers)
    list(GET headers 0 header)
    set(${result} "${header}" PARENT_SCOPE)
endfunction()

# Preprocesses an include of header with the flags of library: "included", "refused" when the
# header itself is not found, or what else went wrong. Qt's headers demand position-independent
# code, which the build gives every library that links Qt.
function(probe library header result)
    include("${FLAGS}/${library}.cmake")
    list(REMOVE_ITEM definitions "")
    list(TRANSFORM includes PREPEND -I)
    list(TRANSFORM definitions PREPEND -D)
    string(MAKE_C_IDENTIFIER "${library}_${header}" name)
    set(probe "${WORK}/${name}.cpp")
    file(WRITE "${probe}" "#include <${header}>\n")
    execute_process(COMMAND "${COMPILER}" -std=c++20 -fPIC ${includes} ${definitions} -E "${probe}" -o "${WORK}/${name}.i"
                    RESULT_VARIABLE status ERROR_VARIABLE output)
    string(REPLACE "." "\\." pattern "${header}")
    if(status EQUAL 0)
        set(${result} included PARENT_SCOPE)
    elseif(output MATCHES "${pattern}: No such file|'${pattern}' file not found")
        set(${result} refused PARENT_SCOPE)
    else()
        set(${result} "status ${status} with: ${output}" PARENT_SCOPE)
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 library)
    list(GET fields 1 allowed)
    list(GET fields 2 forbidden)
    foreach(expected IN ITEMS included refused)
        if(expected STREQUAL "included")
            separate_arguments(layers UNIX_COMMAND "${allowed}")
        else()
            separate_arguments(layers UNIX_COMMAND "${forbidden}")
        endif()
        foreach(layer IN LISTS layers)
            layer_header("${layer}" header)
            probe("${library}" "${header}" verdict)
            if(NOT verdict STREQUAL expected)
                string(APPEND failures
                       "\n  ${library} including ${header}: expected ${expected}, got ${verdict}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "A library's include folders do not match its layer:${failures}")
endif()
