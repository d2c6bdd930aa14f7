# SPDX-License-Identifier: MIT-0
# The second client's project (second-client/) in two steps.
# Without TARGETS, configures it afresh in BUILD, with GENERATOR and COMPILER and the cache
# SETTINGS ("NAME=VALUE|..."; a setting of the compiler wins), taking the design check from
# the source folder PROJECT or, when PREFIX is given, from the project installed there. With
# COPY, the project is first copied there and BUILD lies inside the copy, as the presets' build
# folders lie inside the tree. OUTSIDE is a folder outside the project, made afresh.
# With TARGETS, builds them ("|"-separated) in BUILD, then, if they are the default ones
# ("all"), runs the client's program. Passes when the build succeeds, EXPECTED is empty and
# the program, if run, prints the glass; or when it fails and the last 25 lines of its output
# match the regex EXPECTED.
cmake_minimum_required(VERSION 3.25)
if(NOT TARGETS)
    set(source ${SOURCE})
    if(COPY)
        file(REMOVE_RECURSE "${COPY}")
        file(COPY "${SOURCE}/" DESTINATION "${COPY}")
        set(source ${COPY})
    endif()
    file(REMOVE_RECURSE "${BUILD}" "${OUTSIDE}")
    file(MAKE_DIRECTORY "${OUTSIDE}")
    string(REPLACE "|" ";" settings "${SETTINGS}")
    list(TRANSFORM settings PREPEND -D)
    if(PREFIX)
        set(taken -DCMAKE_PREFIX_PATH=${PREFIX})
    else()
        set(taken -DDECOUPLED_SOURCE_DIR=${PROJECT})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${BUILD} -G ${GENERATOR}
                            -DCMAKE_CXX_COMPILER=${COMPILER} -DOUTSIDE=${OUTSIDE} ${taken} ${settings}
                    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the configure failed:\n${log}")
    endif()
    return()
endif()

string(REPLACE "|" ";" targets "${TARGETS}")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${targets}
                RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
# What a user sees last: the log without its first lines, up to the 25th newline from its end.
set(first_lines "${log}")
foreach(line RANGE 25)
    string(FIND "${first_lines}" "\n" end REVERSE)
    if(end EQUAL -1)
        break()
    endif()
    string(SUBSTRING "${first_lines}" 0 ${end} first_lines)
endforeach()
string(LENGTH "${first_lines}" length)
string(SUBSTRING "${log}" ${length} -1 last_lines)
if(EXPECTED STREQUAL "" AND NOT result EQUAL 0)
    message(FATAL_ERROR "the clean client failed to build:\n${log}")
elseif(NOT EXPECTED STREQUAL "" AND result EQUAL 0)
    message(FATAL_ERROR "the faulty client built")
elseif(NOT EXPECTED STREQUAL "" AND NOT last_lines MATCHES "${EXPECTED}")
    message(FATAL_ERROR "the last 25 lines of the failed build do not say\n  ${EXPECTED}\n${log}")
endif()
if(TARGETS STREQUAL "all")
    execute_process(COMMAND ${BUILD}/glass_app OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    if(NOT output STREQUAL "water\n")
        message(FATAL_ERROR "the clean client's program printed \"${output}\"")
    endif()
endif()
