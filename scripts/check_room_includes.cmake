# Refuses an include of a header of the calculator's room (ui/calculator/) from the rest of ui/:
# the conductor's windows and the program's shared parts reach the calculation through
# ui/calculation_view.h, so that the calculator's windows can change without them.
#   cmake -DROOT=<source tree> -P check_room_includes.cmake
# Names every such include and fails.
file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/ui/*.h" "${ROOT}/ui/*.cpp")
list(FILTER sources EXCLUDE REGEX "^ui/calculator/")
if(NOT sources)
    message(FATAL_ERROR "No source of ui/ outside the calculator's room under ${ROOT}")
endif()
set(findings "")
foreach(source IN LISTS sources)
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]ui/calculator/")
    foreach(include IN LISTS includes)
        string(STRIP "${include}" include)
        string(APPEND findings "\n  ${source}: ${include}")
    endforeach()
endforeach()
if(findings)
    message(FATAL_ERROR "A window outside the calculator's room includes one of its headers; "
                        "reach the calculation through ui/calculation_view.h instead:${findings}")
endif()
