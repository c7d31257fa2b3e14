# Refuses an include whose path climbs out with "../" (or starts at "/"): such a path reaches
# headers past the include folders a library is given, and so past the layer rules.
#   cmake -DFILES=<list file, one source per line> -DSTAMP=<file> -P check_includes.cmake
# Names every such include and fails; touches STAMP when there is none.
file(STRINGS "${FILES}" sources)
set(findings "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*\\.\\.[/\\\\]|/)")
    foreach(include IN LISTS includes)
        string(STRIP "${include}" include)
        string(APPEND findings "\n  ${source}: ${include}")
    endforeach()
endforeach()
if(findings)
    message(FATAL_ERROR "An include names its header by a path that climbs out of the include "
                        "folders; name it from the repository root instead (\"core/...\"):"
                        "${findings}")
endif()
file(TOUCH "${STAMP}")
