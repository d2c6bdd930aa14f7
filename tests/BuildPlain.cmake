# SPDX-License-Identifier: MIT-0
# The plain path on a machine without GoogleTest (its search disabled, as if it were not
# there): configures the project in PROJECT afresh in BUILD with GENERATOR and COMPILER, builds
# it and installs it to PREFIX. Fails unless the configure says in one line that the tests are
# left out, the program prints OUTPUT from the prefix, and the prefix holds what the install
# promises and nothing else. The consumers' tests use that prefix.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${BUILD}" "${PREFIX}")
set(clean_environment ${CMAKE_COMMAND} -E env --unset=CXXFLAGS --unset=CPPFLAGS --unset=LDFLAGS)
execute_process(COMMAND ${clean_environment} ${CMAKE_COMMAND} -S ${PROJECT} -B ${BUILD} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                        -DCMAKE_INSTALL_PREFIX=${PREFIX}
                OUTPUT_VARIABLE out ERROR_VARIABLE err COMMAND_ERROR_IS_FATAL ANY)
set(failures "")
set(notice "GoogleTest not found: the tests are left out (Debian: libgtest-dev libgmock-dev)\n")
string(REPLACE "${notice}" "" rest "${err}")
if(NOT err MATCHES "^(.*\n)?GoogleTest not found: " OR NOT rest STREQUAL "")
    string(APPEND failures "\n  the configure said on its standard error, rather than the one line\n"
                           "  ${notice}\"${err}\"")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${PREFIX}/bin/decoupled OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
if(NOT output STREQUAL OUTPUT)
    string(APPEND failures "\n  the installed program printed \"${output}\"")
endif()

# Each of these patterns names one file of the install; so does each of LIBRARY_HEADERS
# ("|"-separated names), the headers of the installed libraries.
set(expected
    "bin/decoupled" "share/man/man1/decoupled\\.1(\\.gz)?" "share/doc/decoupled/LICENSE"
    "share/doc/decoupled/README\\.md" "lib[^/]*/libdecoupled_holder\\.a" "lib[^/]*/libdecoupled_things\\.a")
foreach(file IN ITEMS -config -config-version -targets "-targets-[a-z]+" /KnowsOnly /CheckKnowsOnly)
    string(REGEX REPLACE "^-" "decoupled-" file "${file}")
    string(REGEX REPLACE "^/" "" file "${file}")
    list(APPEND expected "lib[^/]*/cmake/decoupled/${file}\\.cmake")
endforeach()
string(REPLACE "|" ";" headers "${LIBRARY_HEADERS}")
list(TRANSFORM headers REPLACE "^(.*)\\.h$" "include/decoupled/\\1\\\\.h")
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(pattern IN LISTS expected headers)
    set(matched ${installed})
    list(FILTER matched INCLUDE REGEX "^${pattern}$")
    list(LENGTH matched count)
    if(NOT count EQUAL 1)
        string(APPEND failures "\n  ${count} installed files match ${pattern}")
    endif()
    list(FILTER installed EXCLUDE REGEX "^${pattern}$")
endforeach()
if(installed)
    string(APPEND failures "\n  installed besides: ${installed}")
endif()
if(failures)
    message(FATAL_ERROR "The plain path without GoogleTest:${failures}")
endif()
