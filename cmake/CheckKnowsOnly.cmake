# SPDX-License-Identifier: MIT-0
# The checks behind decoupled_knows_only (KnowsOnly.cmake); the build runs them.
# cmake -DCHECK=includes -DCLIENT=<target> -DMAY_REACH=<header|...> -DOWN_FILES=<path|...>
#       -DUNITS=<source|...> -DPROJECT=<dir> -DSTAMP=<file> -P CheckKnowsOnly.cmake -- <compiler and flags>
#   runs the compiler with -MM on each unit; fails if one reaches a file of PROJECT that is
#   neither one of OWN_FILES nor one of MAY_REACH, else touches STAMP.
# cmake -DCHECK=links -DCLIENT=<target> -DMAY_REACH=<header|...> -P CheckKnowsOnly.cmake -- <link command>
#   runs the link command; when it fails, says why the target must link alone.
cmake_minimum_required(VERSION 3.25)

set(command "")
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 1 ${last})
    if(after_separator)
        list(APPEND command "${CMAKE_ARGV${index}}")
    elseif("${CMAKE_ARGV${index}}" STREQUAL "--")
        set(after_separator TRUE)
    endif()
endforeach()
string(REPLACE "|" ";" MAY_REACH "${MAY_REACH}")
list(JOIN MAY_REACH "\n  " reachable)

if(CHECK STREQUAL "links")
    execute_process(COMMAND ${command} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${CLIENT} must link alone, and its link failed (the linker says why "
                            "above): it uses what another unit defines, as through a function "
                            "declared by hand. It may reach only its own files and\n  ${reachable}")
    endif()
    return()
endif()

# The make rule of -MM: "target: prerequisite ...", continued over lines with a backslash;
# a blank inside a path is written "\ ".
function(prerequisites_of unit out)
    execute_process(COMMAND ${command} -MM ${unit} OUTPUT_VARIABLE rule COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\\\n" " " rule "${rule}")
    string(ASCII 31 blank)
    string(REPLACE "\\ " "${blank}" rule "${rule}")
    string(REGEX REPLACE "^[^:]*:(.)" "\\1" rule "${rule}")
    string(REGEX REPLACE "[ \t\r\n]+" ";" paths "${rule}")
    list(TRANSFORM paths REPLACE "${blank}" " ")
    list(REMOVE_ITEM paths "")
    set(${out} "${paths}" PARENT_SCOPE)
endfunction()

set(allowed "")
string(REPLACE "|" ";" OWN_FILES "${OWN_FILES}")
foreach(path IN LISTS OWN_FILES MAY_REACH)
    cmake_path(SET path NORMALIZE "${path}")
    list(APPEND allowed "${path}")
endforeach()
cmake_path(SET project NORMALIZE "${PROJECT}/")

set(reached "")
string(REPLACE "|" ";" UNITS "${UNITS}")
foreach(unit IN LISTS UNITS)
    prerequisites_of("${unit}" paths)
    foreach(path IN LISTS paths)
        # The compiler names a file relative to where it ran.
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
        cmake_path(IS_PREFIX project "${path}" inside)
        if(inside AND NOT path IN_LIST allowed)
            list(APPEND reached "${path}")
        endif()
    endforeach()
endforeach()

if(reached)
    list(REMOVE_DUPLICATES reached)
    list(JOIN reached "\n  " files)
    message(FATAL_ERROR "${CLIENT} may reach only its own files and\n  ${reachable}\n"
                        "yet its sources reach\n  ${files}")
endif()
file(TOUCH "${STAMP}")
