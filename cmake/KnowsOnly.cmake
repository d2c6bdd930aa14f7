# SPDX-License-Identifier: MIT-0
# decoupled_knows_only(<target> <header>...)
#
# A design rule as a test: of the project's own headers, the units of <target> may reach only
# the headers named (relative to the calling folder) and the target's own files. It adds the
# CTest case KnowsOnly.<target>, which preprocesses each unit on its own, with the target's
# include paths and options but without its precompiled header, unity grouping or launcher,
# and fails when a unit reaches any other file of the project's source folder, links
# resolved. What the target's precompiled header lists, and the code a unity build adds to
# its units, are checked as units of their own. Only g++ and clang++ say what they read.
#
# Run as a script (cmake -DDATA=<file> -P KnowsOnly.cmake), this file is that check.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    function(decoupled_knows_only target)
        foreach(header IN LISTS ARGN)
            cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
            list(APPEND headers ${header})
        endforeach()
        # Written once the whole build is configured, with the target's final properties.
        set(data ${CMAKE_BINARY_DIR}/knows_only/${target}$<CONFIG>.cmake)
        file(GENERATE OUTPUT ${data} CONTENT "\
set(TARGET ${target})
set(RULE [==[${CMAKE_CURRENT_LIST_FILE}]==])
set(MAY_REACH [==[${headers}]==])
set(PROJECT [==[${PROJECT_SOURCE_DIR}]==])
set(BUILD [==[${CMAKE_BINARY_DIR}]==])
set(COMPILER [==[${CMAKE_CXX_COMPILER}]==])
set(FLAGS [==[${CMAKE_CXX_FLAGS}]==])
set(SOURCE_DIR [==[$<TARGET_PROPERTY:SOURCE_DIR>]==])
set(SOURCES [==[$<TARGET_PROPERTY:SOURCES>]==])
set(INCLUDES [==[$<TARGET_PROPERTY:INCLUDE_DIRECTORIES>]==])
set(DEFINITIONS [==[$<TARGET_PROPERTY:COMPILE_DEFINITIONS>]==])
set(OPTIONS [==[$<TARGET_PROPERTY:COMPILE_OPTIONS>]==])
set(FEATURES [==[$<TARGET_PROPERTY:COMPILE_FEATURES>]==])
set(PRECOMPILED [==[$<TARGET_PROPERTY:PRECOMPILE_HEADERS>]==])
set(UNITY_CODE [==[$<$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>:\
$<TARGET_PROPERTY:UNITY_BUILD_CODE_BEFORE_INCLUDE>
$<TARGET_PROPERTY:UNITY_BUILD_CODE_AFTER_INCLUDE>>]==])
" TARGET ${target}) # after CONTENT: CMake 3.25 fails on the other order
        add_test(NAME KnowsOnly.${target} COMMAND ${CMAKE_COMMAND} -DDATA=${data}
                 -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    endfunction()
    return()
endif()

cmake_minimum_required(VERSION 3.25)
include(${DATA})
file(REAL_PATH ${PROJECT} PROJECT)
file(REAL_PATH ${BUILD} BUILD)
set(work ${BUILD}/knows_only)

# <out>: <path> relative to the project's top when it lies there.
function(shown out path)
    cmake_path(IS_PREFIX PROJECT "${path}" inside)
    if(inside)
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT})
    endif()
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# What may be reached, compared as what it is: the headers named and the target's own files.
set(allowed "")
foreach(file IN LISTS MAY_REACH SOURCES)
    file(REAL_PATH "${file}" file BASE_DIRECTORY ${SOURCE_DIR})
    list(APPEND allowed "${file}")
endforeach()

# The units, without those CMake writes for the target (unity sources, a precompiled header's),
# then what the target adds to them in the real build, as units of their own.
set(units ${SOURCES})
list(FILTER units INCLUDE REGEX "\\.(cc|cpp|cxx|c\\+\\+|C)$")
list(FILTER units EXCLUDE REGEX "/CMakeFiles/${TARGET}\\.dir/")
list(TRANSFORM units PREPEND ${SOURCE_DIR}/ REGEX "^[^/]")
set(text "")
foreach(header IN LISTS PRECOMPILED)
    if(NOT header MATCHES "^[<\"]")
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${SOURCE_DIR})
        set(header "\"${header}\"")
    endif()
    string(APPEND text "#include ${header}\n")
endforeach()
if(text)
    set(unit ${work}/${TARGET}-precompiled-header.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "${text}")
    list(APPEND units ${unit})
    set("shown_${unit}" "its precompiled header")
endif()
if(UNITY_CODE MATCHES "[^ \t\n]")
    set(unit ${work}/${TARGET}-unity-code.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "${UNITY_CODE}\n")
    list(APPEND units ${unit})
    set("shown_${unit}" "the code its unity build adds")
endif()

separate_arguments(flags UNIX_COMMAND "${FLAGS}")
foreach(option IN LISTS OPTIONS)
    if(option MATCHES "^SHELL:(.*)")
        separate_arguments(option UNIX_COMMAND "${CMAKE_MATCH_1}")
    endif()
    list(APPEND flags ${option})
endforeach()
list(TRANSFORM INCLUDES PREPEND -I)
list(TRANSFORM DEFINITIONS PREPEND -D)
list(FILTER FEATURES INCLUDE REGEX "^cxx_std_")
list(TRANSFORM FEATURES REPLACE "^cxx_std_" -std=c++)
list(APPEND flags ${INCLUDES} ${DEFINITIONS} ${FEATURES})

set(breaches "")
foreach(unit IN LISTS units)
    # -H prints the tree of what the unit includes, one dot a level; the dependency file
    # also lists what the options bring in (-include).
    execute_process(COMMAND ${COMPILER} ${flags} -E -H -MD -MF ${work}/${TARGET}.d
                            -o ${work}/${TARGET}.ii ${unit}
                    WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE failed ERROR_VARIABLE tree)
    if(failed)
        string(REGEX REPLACE "(^|\n)\\.+ [^\n]*" "" said "${tree}")
        message(FATAL_ERROR "${TARGET}: ${unit} does not preprocess on its own:\n${said}")
    endif()
    # A make rule, "target: path path ...", continued over lines; a blank in a path is "\ ".
    file(READ ${work}/${TARGET}.d rule)
    string(REGEX REPLACE "^[^:]*:|\\\\\n" " " rule "${rule}")
    string(ASCII 31 blank)
    string(REPLACE "\\ " "${blank}" rule "${rule}")
    string(REGEX REPLACE "[ \t\n]+" ";" reached "${rule}")
    list(TRANSFORM reached REPLACE "${blank}" " ")
    string(REGEX MATCHALL "(^|\n)\\.+ [^\n]*" tree "${tree}")
    set(unit_shown "${shown_${unit}}")
    if(NOT unit_shown)
        shown(unit_shown ${unit})
    endif()
    foreach(path IN LISTS reached)
        file(REAL_PATH "${path}" real BASE_DIRECTORY ${BUILD})
        cmake_path(IS_PREFIX PROJECT "${real}" in_project)
        cmake_path(IS_PREFIX BUILD "${real}" in_build)
        if(NOT in_project OR in_build OR real IN_LIST allowed OR real STREQUAL unit)
            continue()
        endif()
        # The route: the headers above it in the tree, outermost first.
        set(route "")
        set(found FALSE)
        foreach(line IN LISTS tree)
            string(REGEX MATCH "^\n?(\\.+) (.*)$" line "${line}")
            string(LENGTH "${CMAKE_MATCH_1}" depth)
            math(EXPR above "${depth} - 1")
            file(REAL_PATH "${CMAKE_MATCH_2}" line_real BASE_DIRECTORY ${BUILD})
            shown(line_shown "${CMAKE_MATCH_2}")
            list(SUBLIST route 0 ${above} route)
            list(APPEND route "${line_shown}")
            if(line_real STREQUAL real)
                set(found TRUE)
                break()
            endif()
        endforeach()
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${BUILD} NORMALIZE)
        shown(what "${path}")
        if(NOT real STREQUAL path)
            shown(target_of_link "${real}")
            string(APPEND what " (a link to ${target_of_link})")
        endif()
        if(NOT found)
            set(how "by the target's options (-include)")
        elseif(route MATCHES ";")
            list(POP_BACK route)
            list(JOIN route " -> " route)
            set(how "through ${route}")
        else()
            set(how "directly")
        endif()
        string(APPEND breaches "   ${unit_shown} reaches ${what}\n     ${how}\n")
    endforeach()
endforeach()
if(NOT breaches)
    return()
endif()

# Where the rule is declared: the call that names the target, or else one that names it by a
# variable, as a table of rules does.
file(READ ${RULE} rules)
shown(rule_shown ${RULE})
foreach(name IN ITEMS "${TARGET}[ \t\n)]" "[^ \t\n)]*\\$")
    if(rules MATCHES "^(.*\n)?[ \t]*decoupled_knows_only\\([ \t\n]*${name}")
        string(REGEX REPLACE "[^\n]" "" lines "${CMAKE_MATCH_1}")
        string(LENGTH "_${lines}" line)
        string(APPEND rule_shown ":${line}")
        break()
    endif()
endforeach()
set(may "")
foreach(header IN LISTS MAY_REACH)
    shown(header "${header}")
    string(APPEND may "   ${header}\n")
endforeach()
# Lines that start with a blank are printed as they stand.
message(FATAL_ERROR " ${TARGET} reaches a header of the project that its rule does not allow:\n"
    "${breaches} The rule at ${rule_shown} lets its units reach, besides their own files, only\n"
    "${may} Make the concrete object in main and hand it over through the interface.\n"
    " For a helper header of your own, add it to the rule.")
