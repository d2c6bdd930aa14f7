# SPDX-License-Identifier: MIT-0
# decoupled_knows_only(<target> <header>...): of the project's headers, each unit of <target> may
# reach only those named (as written: a link to another allows none) and its own, of its stem. A
# step beside their compile preprocesses each, and stops the build before anything links them.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    if(NOT CMAKE_GENERATOR MATCHES "Makefiles|Ninja")
        set(KNOWS_ONLY_CANNOT "the ${CMAKE_GENERATOR} generator writes no compile_commands.json")
    elseif(NOT CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL GNU # none for these in CMake 3.25:
           AND NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|AppleClang)$")
        set(KNOWS_ONLY_CANNOT "${CMAKE_CXX_COMPILER} does not take the options of g++")
    endif()
    if(KNOWS_ONLY_CANNOT)
        message(NOTICE "decoupled_knows_only: ${KNOWS_ONLY_CANNOT}; "
                       "the rule is checked in the g++ and clang++ builds (CI) instead")
        function(decoupled_knows_only)
        endfunction()
        return()
    endif()
    # The rule keeps the files of the project that takes this file in. The check runs from its
    # folder, its depfile as the compiler writes it, so that the failed step's line is short.
    set(KNOWS_ONLY_PROJECT ${PROJECT_SOURCE_DIR})
    set(KNOWS_ONLY_OUTPUT ${PROJECT_BINARY_DIR})
    cmake_policy(SET CMP0116 OLD)
    function(decoupled_knows_only target)
        set(work ${CMAKE_BINARY_DIR}/knows_only/${target})
        # Written once the whole build is configured, with the target's final sources; as CMake
        # dates a precompiled header back, the list of them, own or reused, marks their change.
        set(reused $<TARGET_PROPERTY:PRECOMPILE_HEADERS_REUSE_FROM>)
        set(reused $<$<BOOL:${reused}>:$<TARGET_PROPERTY:${reused},PRECOMPILE_HEADERS>>)
        file(GENERATE OUTPUT ${work}.cmake CONTENT "\
set(TARGET ${target})
set(RULE [==[${CMAKE_CURRENT_LIST_FILE}]==])
set(MAY_REACH [==[${ARGN}]==])
set(base [==[${CMAKE_CURRENT_SOURCE_DIR}]==])
set(PROJECT [==[${KNOWS_ONLY_PROJECT}]==])
set(BUILD [==[${CMAKE_BINARY_DIR}]==])
set(OUTPUT [==[${KNOWS_ONLY_OUTPUT}]==])
set(PRECOMPILED [==[$<TARGET_PROPERTY:PRECOMPILE_HEADERS> ${reused}]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_FILE}]==])
" TARGET ${target}) # after CONTENT: CMake 3.25 fails on the other order
        set_target_properties(${target} PROPERTIES EXPORT_COMPILE_COMMANDS ON)
        # Breached, the check says why, with no backtrace, and leaves its stamp unwritten.
        add_custom_command(OUTPUT ${work}.stamp DEPFILE ${work}.d
            COMMAND ${CMAKE_COMMAND} -P ${target}.cmake
            COMMAND ${CMAKE_COMMAND} -E compare_files ${target}.stamp ${target}.stamp
            WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/knows_only
            DEPENDS ${work}.cmake ${CMAKE_BINARY_DIR}/compile_commands.json
                    ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            COMMENT "Checking what the units of ${target} reach" VERBATIM)
        # Whatever links the target waits for the check; the target's own units need not.
        add_custom_target(${target}_knows_only DEPENDS ${work}.stamp)
        add_library(${target}_rule INTERFACE)
        add_dependencies(${target}_rule ${target}_knows_only)
        target_link_libraries(${target} INTERFACE ${target}_rule)
    endfunction()
    return()
endif()

cmake_minimum_required(VERSION 3.25)
set(work ${BUILD}/knows_only/${TARGET})
file(REMOVE ${work}.stamp)
# The project's files are those of its source folder, wherever the build is; its own build
# output is passed over, unless the sources sit below it.
file(REAL_PATH ${PROJECT} PROJECT)
file(REAL_PATH ${OUTPUT} OUTPUT)
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" project "${PROJECT}")
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" output "${OUTPUT}")
set(output "^${output}/")
if(PROJECT MATCHES "${output}")
    set(output "^$")
endif()
# <out>: the paths as the message names them: as written (from <base>), their folders' links
# resolved, not their own; from the project's top; never a file of CMake's.
function(shown out)
    foreach(path IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${base}")
        string(REGEX MATCH "^(.*/)([^/]*)$" path "${path}")
        file(REAL_PATH "${CMAKE_MATCH_1}" folder)
        list(APPEND names "${folder}/${CMAKE_MATCH_2}")
    endforeach()
    list(TRANSFORM names REPLACE ".*/cmake_pch\\.hxx$" "its precompiled header")
    list(TRANSFORM names REPLACE ".*/CMakeFiles/.*" "its unity build")
    list(TRANSFORM names REPLACE "^${project}/" "")
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The project's headers by their bytes, for what a file found elsewhere copies; not a build's.
file(GLOB_RECURSE headers ${PROJECT}/*.h ${PROJECT}/*.hh ${PROJECT}/*.hpp ${PROJECT}/*.hxx
     ${PROJECT}/*/CMakeCache.txt)
set(builds ${headers})
list(FILTER builds INCLUDE REGEX "/CMakeCache\\.txt$")
list(TRANSFORM builds REPLACE "([][+.*?()^$|\\])" "\\\\\\1")
list(TRANSFORM builds REPLACE "^(.*/)CMakeCache.*$" "|^\\1")
string(JOIN "" builds "${output}|/CMakeCache\\.txt$" ${builds})
list(FILTER headers EXCLUDE REGEX "${builds}")
foreach(header IN LISTS headers)
    file(SHA256 ${header} bytes)
    set(copied_${bytes} ${header})
endforeach()
unset(copied_e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855) # an empty one
shown(may ${MAY_REACH}) # and by a unit, its own files, of its stem
list(TRANSFORM may PREPEND "${PROJECT}/" OUTPUT_VARIABLE allowed) # a header of the project's

# Each unit (its object, .o or MinGW's .obj, in the target's folder), preprocessed by its command.
file(READ ${BUILD}/compile_commands.json json)
string(JSON last LENGTH "${json}")
math(EXPR last "${last} - 1")
string(REGEX REPLACE "([.+])" "\\\\\\1" target "${TARGET}")
foreach(entry RANGE ${last})
    string(JSON command GET "${json}" ${entry} command)
    separate_arguments(command UNIX_COMMAND "${command}")
    if(NOT command MATCHES ";-o;([^;]*/)?CMakeFiles/${target}\\.dir/[^;]*\\.o(bj)?(;|$)")
        continue()
    endif()
    # Not clang++'s precompiled header, which may not be built yet, but its text.
    string(REGEX REPLACE ";(-o|-Xclang;-include-pch;-Xclang);[^;]*" "" command "${command}")
    string(JSON unit GET "${json}" ${entry} file)
    string(JSON base GET "${json}" ${entry} directory)
    # A unity source reports only the code it adds; its units, preprocessed alone, the rest, with
    # no include guard to hide what one reached before.
    set(batch "")
    if(unit MATCHES "/CMakeFiles/")
        file(STRINGS "${unit}" batch ENCODING UTF-8
             REGEX "^#include \".*\\.(cc|cpp|cxx|c\\+\\+|C)\"$")
        list(TRANSFORM batch REPLACE "^#include \"(.*)\"$" "\\1")
    endif()
    foreach(source IN LISTS unit batch)
        get_filename_component(owner "${source}" REALPATH BASE_DIR ${base})
        string(REGEX REPLACE "[^./]+$" "" own "${owner}") # a unit's own files share its stem
        string(REPLACE ";-c;${unit}" ";-c;${source}" run "${command}")
        # The depfile names the stamp as Ninja does, from the build's top, and as Make, in full.
        execute_process(COMMAND ${run} -E -MD -MQ knows_only/${TARGET}.stamp -MQ ${work}.stamp
            -MF ${work}.unit.d -o ${work}.ii WORKING_DIRECTORY ${base} COMMAND_ERROR_IS_FATAL ANY)
        file(READ ${work}.unit.d reached)
        string(APPEND depfile "${reached}\n")
        # The line markers say when a file is entered (1) and left (2): the files open are a route.
        file(STRINGS ${work}.ii markers REGEX "^# [0-9]+ \"" ENCODING UTF-8)
        foreach(marker IN LISTS markers)
            # As written: clang++ writes a byte beyond ASCII as \ooo; both, a \ or " after a \.
            while(marker MATCHES "^(([^\\]|\\\\.)*)\\\\([0-7])([0-7])([0-7])(.*)$")
                math(EXPR byte "(${CMAKE_MATCH_3} * 8 + ${CMAKE_MATCH_4}) * 8 + ${CMAKE_MATCH_5}")
                string(ASCII ${byte} byte)
                set(marker "${CMAKE_MATCH_1}${byte}${CMAKE_MATCH_6}")
            endwhile()
            string(REGEX REPLACE "\\\\(.)" "\\1" marker "${marker}")
            string(REGEX MATCH "\"(.*)\"( [12])?" marker "${marker}")
            if(NOT CMAKE_MATCH_2 STREQUAL " 1") # left, or a line further in the same file
                list(POP_BACK route)
                if(NOT CMAKE_MATCH_2)
                    list(APPEND route "${CMAKE_MATCH_1}")
                endif()
                continue()
            endif()
            list(APPEND route "${CMAKE_MATCH_1}")
            get_filename_component(real "${CMAKE_MATCH_1}" REALPATH BASE_DIR ${base}) # quiet on <built-in>
            set(copy "") # a file found elsewhere counts as the header of the project's it copies
            if(NOT real MATCHES "^${project}/" OR real MATCHES "${output}")
                set(copy "${real}")
                set(real "")
                if(EXISTS "${copy}" AND NOT IS_DIRECTORY "${copy}")
                    file(SHA256 "${copy}" bytes)
                    set(real "${copied_${bytes}}")
                endif()
            endif()
            if(real STREQUAL "" OR real IN_LIST allowed)
                continue()
            endif()
            # Who reaches it, through what: an option (-include, a precompiled header) brings the
            # files after "<command-line>" (g++) or "<built-in>" (clang++).
            set(how directly)
            set(through "${route}")
            if(route MATCHES "^(.*;)?<[^;]*>;(.*)$")
                set(through "${CMAKE_MATCH_2}")
                if(NOT through MATCHES "^[^;]*/cmake_pch\\.hxx;")
                    set(through "${unit};${through}")
                    set(how "by an -include option")
                endif()
            elseif(route MATCHES "^[^;]*/CMakeFiles/[^;]*;[^;]*\\.(cc|cpp|cxx|c\\+\\+|C)(;|$)")
                list(POP_FRONT through)
            elseif(route MATCHES "^[^;]*/CMakeFiles/")
                set(how "by the code it adds")
            endif()
            string(REGEX REPLACE "\\.(h|hh|hpp|hxx|cc|cpp|cxx|c\\+\\+|C)$" "." stem "${real}")
            if(stem STREQUAL own OR (owner MATCHES "/CMakeFiles/" AND NOT how MATCHES "code"))
                continue()
            endif()
            shown(through ${through} ${real})
            list(POP_FRONT through who)
            list(POP_BACK through link what)
            if(NOT copy STREQUAL "")
                string(APPEND what " (a copy of ${link})")
            elseif(NOT what STREQUAL link)
                string(APPEND what " (a link to ${link})")
            endif()
            list(JOIN through " -> " through)
            string(REGEX REPLACE ", through $" "" how "${how}, through ${through}")
            string(REPLACE "directly, " "" how "${how}")
            list(APPEND breaches "  ${who} reaches ${what}\n    ${how}\n")
        endforeach()
    endforeach()
endforeach()
file(WRITE ${work}.d "${depfile}")
if(NOT depfile)
    message(FATAL_ERROR "${TARGET}: none of its units is in compile_commands.json.")
elseif(NOT breaches)
    file(TOUCH ${work}.stamp)
    return()
endif()

# Where the rule is: the last call that names the target, or a variable, as a table does.
file(READ ${RULE} rules)
string(REGEX MATCH "^(.*\n)?[ \t]*decoupled_knows_only\\([ \t\n]*(${target}[ \t\n)]|[^ \t\n)]*\\$)"
       rules "${rules}")
string(REGEX REPLACE "[^\n]" "" lines "${CMAKE_MATCH_1}")
string(LENGTH "${lines}_" line)
shown(rule ${RULE})
list(JOIN may "\n  " may)
list(REMOVE_DUPLICATES breaches)
list(JOIN breaches "" breaches)
message(NOTICE "${TARGET} reaches a header of the project that its rule does not allow:\n"
    "${breaches}The rule at ${rule}:${line} lets its units reach, besides their own files, only\n"
    "  ${may}\nMake the concrete object in main and hand it over through the interface.\n"
    "For a helper header of your own, add it to the rule.")
