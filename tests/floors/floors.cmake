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

# The parts of the platform layer, each with the parts it may include besides
# its own: the database and files parts use no window kit.
set(platform_parts files database text widgets print help_reader)
set(platform_part_files_uses "")
set(platform_part_help_reader_uses "")
set(platform_part_text_uses "")
set(platform_part_database_uses files)
set(platform_part_widgets_uses text files)
set(platform_part_print_uses widgets text files)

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
    set(from_part "")
    if(from STREQUAL "platform")
        string(REGEX MATCH "^platform/([^/]+)/" in_part "${source}")
        set(from_part "${CMAKE_MATCH_1}")
        if(NOT from_part IN_LIST platform_parts)
            string(APPEND faults "\n  src/${source} lies in no part of the platform: move it into one of ${platform_parts}")
            continue()
        endif()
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
        elseif(to STREQUAL "platform")
            string(REGEX MATCH "^platform/([^/]+)/" to_in_part "${header}")
            set(to_part "${CMAKE_MATCH_1}")
            if(NOT to_part IN_LIST platform_parts)
                string(APPEND faults "\n  src/${source} includes ${header}: it names no part of the platform")
            elseif(from_part AND NOT to_part STREQUAL from_part AND NOT to_part IN_LIST platform_part_${from_part}_uses)
                string(APPEND faults "\n  src/${source} includes ${header}: the ${from_part} part may not use the ${to_part} part")
            endif()
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes against the floors:${faults}")
endif()
list(LENGTH sources checked)
message(STATUS "Floors kept by ${checked} files")
