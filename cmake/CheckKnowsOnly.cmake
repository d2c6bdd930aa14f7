# SPDX-License-Identifier: MIT-0
# The checks behind decoupled_knows_only (KnowsOnly.cmake); the build runs them as launchers.
# DATA names the file that KnowsOnly.cmake wrote for the client: CLIENT, MAY_REACH, OWN_FILES,
# OTHERS_FILES (what other targets list), UNITS and PROJECT (the client's project folder).
# cmake -DDATA=<file> -DCHECK=includes -P CheckKnowsOnly.cmake -- <the compile command>
#   runs the compile, then reads the compiler's dependency file: the unit may reach a file
#   of MAY_REACH, or one of OWN_FILES, or one outside PROJECT that no other target lists.
#   When it reaches another, the object is removed, so that the next build checks again.
# cmake -DDATA=<file> -DCHECK=links -P CheckKnowsOnly.cmake -- <the link command>
#   runs the link of the client's objects alone; when it fails, names the units and symbols.
cmake_minimum_required(VERSION 3.25)
include("${DATA}")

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
list(JOIN MAY_REACH "\n  " reachable)

if(CHECK STREQUAL "links")
    execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(said)
        message("${said}")
    endif()
    if(result EQUAL 0)
        return()
    endif()
    # GNU ld, lld and ld64 name what is missing each in its own words.
    set(symbols "")
    string(REGEX MATCHALL "undefined reference to [`'][^\n]*'" found "${said}")
    list(TRANSFORM found REPLACE "^undefined reference to [`'](.*)'$" "\\1")
    list(APPEND symbols ${found})
    string(REGEX MATCHALL "undefined symbol: [^\n]*" found "${said}")
    list(TRANSFORM found REPLACE "^undefined symbol: " "")
    list(APPEND symbols ${found})
    string(REGEX MATCHALL "\"[^\n\"]*\", referenced from" found "${said}")
    list(TRANSFORM found REPLACE "^\"(.*)\", referenced from$" "\\1")
    list(APPEND symbols ${found})
    list(REMOVE_DUPLICATES symbols)
    set(using "")
    foreach(unit IN LISTS UNITS)
        cmake_path(GET unit FILENAME name)
        string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" name "${name}")
        if(said MATCHES "(^|[/\\\\ \t\n])${name}([.:(]|$)")
            list(APPEND using ${unit})
        endif()
    endforeach()
    if(NOT using)
        set(using "(the linker names none of them)")
    endif()
    if(NOT symbols)
        set(symbols "(see the linker's words above)")
    endif()
    list(JOIN using "\n  " using)
    list(JOIN symbols "\n  " symbols)
    message(FATAL_ERROR "${CLIENT} must link alone, with only its own objects and the libraries "
                        "from outside the build, and its link failed. Its units\n  ${using}\n"
                        "use\n  ${symbols}\nwhich none of its own units defines, as through a "
                        "function declared by hand. It may reach only its own files and\n  ${reachable}")
endif()

# The compile command as CMake's Makefile and Ninja generators write it: "-o <object>",
# "-c <source>", and the dependency file after -MF where the generator asks for one.
set(object "")
set(unit "")
set(depfile "")
set(previous "")
foreach(word IN LISTS command)
    if(previous STREQUAL "-o")
        set(object "${word}")
    elseif(previous STREQUAL "-c")
        set(unit "${word}")
    elseif(previous STREQUAL "-MF")
        set(depfile "${word}")
    endif()
    set(previous "${word}")
endforeach()
set(own_depfile FALSE)
if(depfile STREQUAL "" AND NOT object STREQUAL "")
    set(depfile "${object}.knows_only.d")
    set(own_depfile TRUE)
    list(APPEND command -MD -MF "${depfile}")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the compile of ${unit} failed")
endif()
if(unit STREQUAL "" OR NOT EXISTS "${depfile}")
    message(FATAL_ERROR "${CLIENT}: the include check found no unit or no dependency file in\n"
                        "  ${command}")
endif()

# A make rule: "target: prerequisite ...", continued over lines with a backslash; a blank
# inside a path is written "\ ".
file(READ "${depfile}" rule)
if(own_depfile)
    file(REMOVE "${depfile}")
endif()
string(REPLACE "\\\n" " " rule "${rule}")
string(ASCII 31 blank)
string(REPLACE "\\ " "${blank}" rule "${rule}")
string(REGEX REPLACE "^[^:]*:(.)" "\\1" rule "${rule}")
string(REGEX REPLACE "[ \t\r\n]+" ";" paths "${rule}")
list(TRANSFORM paths REPLACE "${blank}" " ")
list(REMOVE_ITEM paths "")

cmake_path(SET project NORMALIZE "${PROJECT}/")
set(reached "")
foreach(path IN LISTS paths)
    # The compiler names a file relative to where it ran.
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
    cmake_path(IS_PREFIX project "${path}" inside)
    if(path IN_LIST MAY_REACH)
        continue()
    elseif(path IN_LIST OTHERS_FILES OR (inside AND NOT path IN_LIST OWN_FILES))
        list(APPEND reached "${path}")
    endif()
endforeach()

if(reached)
    file(REMOVE "${object}")
    list(REMOVE_DUPLICATES reached)
    list(JOIN reached "\n  " files)
    message(FATAL_ERROR "${CLIENT} may reach only its own files and\n  ${reachable}\n"
                        "yet its unit\n  ${unit}\nreaches\n  ${files}\n(its own files are the "
                        "sources that it lists and no other target of the build lists)")
endif()
