# SPDX-License-Identifier: MIT-0
# Configures and builds the second client's project (second-client/) afresh in BUILD, with
# GENERATOR and COMPILER and the cache SETTINGS ("NAME=VALUE|..."; a setting of the compiler
# wins), taking the design check from the source folder PROJECT or, when PREFIX is given, from
# the project installed there. Passes when the build succeeds, EXPECTED is empty and its
# program prints the glass, or when it fails and its output matches the regex EXPECTED.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${BUILD}")
string(REPLACE "|" ";" settings "${SETTINGS}")
list(TRANSFORM settings PREPEND -D)
if(PREFIX)
    set(taken -DCMAKE_PREFIX_PATH=${PREFIX})
else()
    set(taken -DDECOUPLED_SOURCE_DIR=${PROJECT})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${COMPILER} ${taken} ${settings}
                OUTPUT_VARIABLE log ERROR_VARIABLE log COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD}
                RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(EXPECTED STREQUAL "" AND NOT result EQUAL 0)
    message(FATAL_ERROR "the clean client failed to build:\n${log}")
elseif(NOT EXPECTED STREQUAL "" AND result EQUAL 0)
    message(FATAL_ERROR "the faulty client built")
elseif(NOT EXPECTED STREQUAL "" AND NOT log MATCHES "${EXPECTED}")
    message(FATAL_ERROR "the build failed without saying\n  ${EXPECTED}\n${log}")
endif()
if(EXPECTED STREQUAL "")
    execute_process(COMMAND ${BUILD}/glass_app OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    if(NOT output STREQUAL "water\n")
        message(FATAL_ERROR "the clean client's program printed \"${output}\"")
    endif()
endif()
