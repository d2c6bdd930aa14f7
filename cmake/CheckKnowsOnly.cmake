# SPDX-License-Identifier: MIT-0
# The checks behind decoupled_knows_only (KnowsOnly.cmake), run as the client's launchers:
# cmake -DDATA=<file> -DCHECK=includes|links -P CheckKnowsOnly.cmake -- <the command>
# DATA names what KnowsOnly.cmake wrote: CLIENT, DECLARED, MAY_REACH, OWN, OTHERS (what other
# targets list), LIBRARIES (what other libraries list), PROJECT (its source and build folders)
# and GENERATED (where the build writes for it). The include check runs the compile, then
# reads its dependency file: the unit may reach MAY_REACH, OWN, GENERATED, and what lies
# outside PROJECT that no other target lists; when it reaches more, its object is removed, so
# that the next build checks again. The link check links the client's objects alone. Either
# verdict comes last, after the compiler's or the linker's words.
cmake_minimum_required(VERSION 3.25)
include("${DATA}")
# The command is what follows "--", the sixth argument.
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 6 ${last})
    list(APPEND command "${CMAKE_ARGV${index}}")
endforeach()

# Files are compared as what they are, links resolved. A file that another library lists is
# that library's; one that only a program lists too, as IDEs list headers, stays the client's.
foreach(list IN ITEMS MAY_REACH OWN OTHERS LIBRARIES PROJECT GENERATED)
    set(real "")
    foreach(path IN LISTS ${list})
        file(REAL_PATH "${path}" path)
        list(APPEND real "${path}")
    endforeach()
    set(${list} "${real}")
endforeach()
list(REMOVE_ITEM OWN ${LIBRARIES} "")
# What lies in the project, or in what the build generates for the client: <list>_UNDER.
foreach(list IN ITEMS PROJECT GENERATED)
    list(TRANSFORM ${list} REPLACE "([][+.*?()^$|\\])" "\\\\\\1" OUTPUT_VARIABLE folders)
    list(JOIN folders "|" folders)
    set(${list}_UNDER "^(${folders})/")
endforeach()
# show(<out> <path>...): the paths one a line, from the project's top when they lie in it.
function(show out)
    list(GET PROJECT 0 top)
    string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" top "${top}")
    list(TRANSFORM ARGN REPLACE "^${top}/" "")
    list(JOIN ARGN "\n   " shown)
    set(${out} "   ${shown}" PARENT_SCOPE)
endfunction()
show(reachable ${MAY_REACH})
string(CONCAT verdict " ${CLIENT} may know the rest of the build only through\n${reachable}\n"
                      " as decoupled_knows_only declares at ${DECLARED}, yet its")
string(CONCAT advice " Make the concrete object where the objects are wired together (in main) and\n"
                     " hand it to ${CLIENT} through the interface instead.")

if(CHECK STREQUAL "links")
    execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said
                    ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE)
    if(result EQUAL 0)
        return()
    endif()
    # GNU ld, lld and ld64 name what is missing each in its own words. A name says what it is:
    # code of a class (its vtable, its type information, a member of such a class), a function.
    string(REGEX MATCHALL "undefined reference to [`'][^\n]*'|undefined symbol: [^\n]*|\"[^\n\"]*\", referenced from"
           symbols "${said}")
    list(TRANSFORM symbols REPLACE "^(undefined reference to [`']|undefined symbol: |\")" "")
    list(TRANSFORM symbols REPLACE "('|\", referenced from)$" "")
    list(REMOVE_DUPLICATES symbols)
    foreach(symbol IN LISTS symbols)
        string(REGEX REPLACE "^[a-zA-Z ]+ for " "" class "${symbol}")
        if(class STREQUAL symbol AND symbol MATCHES "^([^(]*)::")
            set(class "${CMAKE_MATCH_1}")
        endif()
        if("vtable for ${class}" IN_LIST symbols OR "typeinfo for ${class}" IN_LIST symbols)
            list(APPEND used "the class ${class}: ${symbol}")
        elseif(symbol MATCHES "\\(")
            list(APPEND used "the function ${symbol}")
        else()
            list(APPEND used "${symbol}")
        endif()
    endforeach()
    set(using ${OWN})
    list(FILTER using INCLUDE REGEX "\\.(cc|cpp|cxx|c\\+\\+|C)$")
    if(NOT used)
        set(used "(see the linker's words above)")
    endif()
    show(using ${using})
    list(JOIN used "\n   " used)
    message(FATAL_ERROR " ${CLIENT} must link alone, with only its own objects and the libraries from\n"
                        " outside the build.\n${verdict} units\n${using}\n use what none of them defines:\n"
                        "   ${used}\n${advice}")
endif()

# The compile command as CMake's Makefile and Ninja generators write it: "-o <object>",
# "-c <unit>", "-MF <dependency file>", and "-include <header>" for a precompiled header (each
# word after -Xclang with clang++). g++ lists the files of its precompiled header when asked.
foreach(word IN LISTS command)
    if(previous STREQUAL "-o")
        set(object "${word}")
    elseif(previous STREQUAL "-c")
        set(unit "${word}")
    elseif(previous STREQUAL "-MF")
        set(depfile "${word}")
    elseif(previous STREQUAL "-include")
        file(REAL_PATH "${word}" precompiled BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
        if(EXISTS "${word}.gch")
            set(asked -fpch-deps)
        endif()
    endif()
    if(NOT word STREQUAL "-Xclang")
        set(previous "${word}")
    endif()
endforeach()
execute_process(COMMAND ${command} ${asked} RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${depfile}")
    message(FATAL_ERROR " ${CLIENT}: the compile of ${unit} failed, or named no dependency file")
endif()

# A make rule: "target: prerequisite ...", continued over lines with a backslash; a blank
# inside a path is written "\ ".
file(READ "${depfile}" rule)
string(REPLACE "\\\n" " " rule "${rule}")
string(ASCII 31 blank)
string(REPLACE "\\ " "${blank}" rule "${rule}")
string(REGEX REPLACE "^[^:]*:(.)" "\\1" rule "${rule}")
string(REGEX REPLACE "[ \t\r\n]+" ";" paths "${rule}")
list(TRANSFORM paths REPLACE "${blank}" " ")
list(REMOVE_ITEM paths "")
foreach(path IN LISTS paths)
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
    file(REAL_PATH "${path}" real)
    if(NOT (real IN_LIST MAY_REACH OR real IN_LIST OWN OR real MATCHES "${GENERATED_UNDER}")
       AND (real IN_LIST OTHERS OR real MATCHES "${PROJECT_UNDER}"))
        show(shown "${path}")
        if(NOT path STREQUAL real)
            show(real "${real}")
            string(APPEND shown ", a link to\n${real}")
        endif()
        list(APPEND reached "${shown}")
    endif()
endforeach()
if(NOT reached)
    return()
endif()
file(REMOVE "${object}")
list(REMOVE_DUPLICATES reached)
list(JOIN reached "\n" reached)
# The unit with its route: written by the build (a unity source), or with a precompiled header.
file(REAL_PATH "${unit}" unit BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
show(shown "${unit}")
if(unit MATCHES "${GENERATED_UNDER}")
    string(APPEND shown ", which the build writes for ${CLIENT}")
    file(STRINGS "${unit}" gathered REGEX "^#include")
    list(TRANSFORM gathered REPLACE "^#include [\"<](.*)[\">]$" "\\1")
endif()
if(gathered)
    show(gathered ${gathered})
    string(APPEND shown ", gathering\n${gathered}")
endif()
if(precompiled MATCHES "${GENERATED_UNDER}")
    show(precompiled "${precompiled}")
    string(APPEND shown "\n with the precompiled header\n${precompiled}")
endif()
message(FATAL_ERROR "${verdict} unit\n${shown}\n reaches\n${reached}\n${advice}")
