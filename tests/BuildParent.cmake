# SPDX-License-Identifier: MIT-0
# Copies the parent project (parent/) to COPY, configures it there in its own source folder
# with GENERATOR and COMPILER and none of the environment's flags, taking this project as HOW
# says (see parent/CMakeLists.txt; PREFIX is where find_package looks), builds it and installs
# it. Fails if the compile or link line of its own executable carries any option but those
# that name its inputs and outputs, if the executable does not print the thing, or if the
# install holds anything but the executable. With FAILURE set, passes only when the configure
# fails with output that matches that regex.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${COPY}")
file(COPY "${SOURCE}/" DESTINATION "${COPY}")
set(clean_environment ${CMAKE_COMMAND} -E env --unset=CXXFLAGS --unset=CPPFLAGS --unset=LDFLAGS)
execute_process(COMMAND ${clean_environment} ${CMAKE_COMMAND} -S . -B . -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DDECOUPLED_SOURCE_DIR=${PROJECT}
                        -DHOW=${HOW} -DWANTED=${WANTED} -DEXPECTED_VERSION=${VERSION}
                        -DCMAKE_PREFIX_PATH=${PREFIX}
                WORKING_DIRECTORY ${COPY} RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(FAILURE)
    if(result EQUAL 0 OR NOT log MATCHES "${FAILURE}")
        message(FATAL_ERROR "The configure should have failed saying\n  ${FAILURE}\n${log}")
    endif()
    return()
elseif(NOT result EQUAL 0)
    message(FATAL_ERROR "The configure failed:\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build . --verbose WORKING_DIRECTORY ${COPY}
                OUTPUT_VARIABLE log COMMAND_ERROR_IS_FATAL ANY)

# Returns the words of the one line of the build log that matches <regex>.
function(command_line regex out)
    string(REPLACE ";" "\\;" escaped "${log}")
    string(REPLACE "\n" ";" lines "${escaped}")
    list(FILTER lines INCLUDE REGEX "${regex}")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${count} lines of the build log match ${regex}:\n${log}")
    endif()
    separate_arguments(words UNIX_COMMAND "${lines}")
    set(${out} "${words}" PARENT_SCOPE)
endfunction()

set(failures "")
# CMake's own option that names an output: from 3.27 on, where the linker can, it has the
# link write its dependency file, spelt -Wl,--dependency-file=F with g++ and
# -Xlinker --dependency-file=F with clang++.
set(dependency_file "-Wl,--dependency-file=[^;]*|-Xlinker;--dependency-file=[^;]*")
function(expect_only_plain_options what words)
    string(REGEX REPLACE "(^|;)(${dependency_file})" "" words "${words}")
    foreach(word IN LISTS words)
        if(word MATCHES "^-" AND NOT word MATCHES "^-(I|isystem$|o$|c$|MD$|MT$|MF$)")
            string(APPEND failures "\n  the ${what} line carries ${word}")
        endif()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

command_line(" -c .*main\\.cpp[\"']?$" compile)
command_line(" -o parent_app( |$)" link)
expect_only_plain_options("parent's compile" "${compile}")
expect_only_plain_options("parent's link" "${link}")
# The controls: the link takes both libraries, and the project's own units, where they are
# built here, do get its options.
foreach(library IN ITEMS holder things)
    if(NOT link MATCHES "libdecoupled_${library}\\.a")
        string(APPEND failures "\n  the parent's link lacks libdecoupled_${library}.a: the log was misread")
    endif()
endforeach()
if(NOT HOW STREQUAL "find_package")
    command_line(" -c .*TheRealThing\\.cpp[\"']?$" own)
    if(NOT "-Wall" IN_LIST own)
        string(APPEND failures "\n  the project's own compile line lacks -Wall: the log was misread")
    endif()
endif()

execute_process(COMMAND ${COPY}/parent_app OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
if(NOT output STREQUAL "coke\nsoft drink\n")
    string(APPEND failures "\n  parent_app printed \"${output}\"")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --install . --prefix ${COPY}/installed
                WORKING_DIRECTORY ${COPY} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE installed RELATIVE ${COPY}/installed ${COPY}/installed/*)
if(NOT installed STREQUAL "bin/parent_app")
    string(APPEND failures "\n  the parent's install holds ${installed}")
endif()
if(failures)
    message(FATAL_ERROR "In a parent project (${HOW}):${failures}")
endif()
