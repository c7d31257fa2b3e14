# Runs the include check on one small source per case and compares its verdict.
#   cmake -DCHECK=<check_includes.cmake> -DWORK=<scratch folder> -P include_check_test.cmake
# Each case: a name, the include line, and whether the check must refuse it.
set(cases
    "parent folder|#include \"../core/numbers.h\"|refused"
    "two folders up, angle brackets|#include <../../platform/qt/qt_host.h>|refused"
    "climbing in the middle|#include \"core/../platform/qt/qt_host.h\"|refused"
    "blanks around the hash|  #  include \"../ui/calculator/calculation_window.h\"|refused"
    "backslash|#include \"..\\\\core\\\\numbers.h\"|refused"
    "absolute path|#include \"/usr/include/stdio.h\"|refused"
    "path from the root|#include \"core/numbers.h\"|accepted"
    "system header|#include <vector>|accepted"
    "dots in a file name|#include \"core/..numbers.h\"|accepted"
    "a comment that names ../|// see #include \"../core/numbers.h\" for the old one|accepted"
    "a string that names ../|const char* p = \"../core/numbers.h\"|accepted")

set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 line)
    list(GET fields 2 expected)
    file(REMOVE_RECURSE "${WORK}")
    file(WRITE "${WORK}/sources/a.cpp" "#include <string>\n${line}\nint main() {}\n")
    file(WRITE "${WORK}/files.txt" "${WORK}/sources/a.cpp\n")
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DFILES=${WORK}/files.txt"
                            "-DSTAMP=${WORK}/passed" -P "${CHECK}"
                    RESULT_VARIABLE status ERROR_VARIABLE output)
    if(status EQUAL 0 AND EXISTS "${WORK}/passed")
        set(verdict accepted)
    elseif(NOT status EQUAL 0 AND NOT EXISTS "${WORK}/passed"
           AND output MATCHES "sources/a.cpp: ")
        set(verdict refused)
    else()
        set(verdict "status ${status} with: ${output}")
    endif()
    if(NOT verdict STREQUAL expected)
        string(APPEND failures "\n  ${name}: expected ${expected}, got ${verdict}")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "The include check judged wrongly:${failures}")
endif()
