# Fails when a file of src/ includes a header of a folder on a higher floor.
# Run as: cmake -DSOURCE_ROOT=<src> -P floors.cmake
cmake_minimum_required(VERSION 3.25)

# The floors, top first. A folder includes headers of its own floor and of
# the floors below it; the shell, alone on top, is included by nobody else.
set(floors
    "shell"
    "chemical_input environment_input output_views reports"
    "database_ops"
    "help records"
    "platform"
    "writers"
    "model"
    "numtext"
    "workflow")

if(NOT IS_DIRECTORY "${SOURCE_ROOT}")
    message(FATAL_ERROR "SOURCE_ROOT=${SOURCE_ROOT} is not a folder")
endif()

set(level 0)
foreach(floor IN LISTS floors)
    string(REPLACE " " ";" folders "${floor}")
    foreach(folder IN LISTS folders)
        set(floor_of_${folder} ${level})
    endforeach()
    math(EXPR level "${level} + 1")
endforeach()

set(faults "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/*.h" "${SOURCE_ROOT}/*.cpp")
list(SORT sources)
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" from "${source}")
    if(source STREQUAL from)
        continue()  # nothing lies loose in src/
    endif()
    if(NOT DEFINED floor_of_${from})
        string(APPEND faults "\n  src/${from}/ is on no floor: add it to the floors in this script")
        continue()
    endif()
    file(STRINGS "${SOURCE_ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
        string(REGEX MATCH "^[^/]+" to "${header}")
        if(NOT IS_DIRECTORY "${SOURCE_ROOT}/${to}")
            continue()  # a library's or a generated header
        endif()
        if(NOT DEFINED floor_of_${to})
            string(APPEND faults "\n  src/${source} includes ${header}: src/${to}/ is on no floor")
        elseif(floor_of_${to} LESS floor_of_${from})
            string(APPEND faults "\n  src/${source} includes ${header}: ${to} is a floor above ${from}")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes against the floors:${faults}")
endif()
list(LENGTH sources checked)
message(STATUS "Floors kept by ${checked} files")
