# SPDX-License-Identifier: MIT-0
# Fails unless the compiler's dependency list DEPENDENCIES (from -MM) of the holder's source
# names no file of the project in SOURCE_DIR but those in ALLOWED (absolute paths separated
# by |); on success touches STAMP, so that the build runs it again only after a change.
# Usage: cmake -DDEPENDENCIES=<file.d> -DSOURCE_DIR=<dir> -DALLOWED=<path|...> -DSTAMP=<file>
#              -P CheckHolderIncludes.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${DEPENDENCIES}" rule)
# One make rule: "target: prerequisite ...", continued over lines with a backslash; a blank
# inside a path is written "\ ".
string(REPLACE "\\\n" " " rule "${rule}")
string(ASCII 31 blank)
string(REPLACE "\\ " "${blank}" rule "${rule}")
string(REGEX REPLACE "^[^:]*:(.)" "\\1" rule "${rule}")
string(REGEX REPLACE "[ \t\r\n]+" ";" prerequisites "${rule}")

cmake_path(SET project NORMALIZE "${SOURCE_DIR}/")
set(allowed "")
string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
foreach(path IN LISTS ALLOWED)
    cmake_path(SET path NORMALIZE "${path}")
    list(APPEND allowed "${path}")
endforeach()
set(reached "")
foreach(prerequisite IN LISTS prerequisites)
    string(REPLACE "${blank}" " " path "${prerequisite}")
    if(path STREQUAL "")
        continue()
    endif()
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${SOURCE_DIR}" NORMALIZE)
    cmake_path(IS_PREFIX project "${path}" inside)
    if(inside AND NOT path IN_LIST allowed)
        list(APPEND reached "${path}")
    endif()
endforeach()

if(reached)
    list(JOIN reached "\n  " files)
    message(FATAL_ERROR "The holder must know its thing only through the interface, yet its "
                        "source reaches:\n  ${files}")
endif()
file(TOUCH "${STAMP}")
