# SPDX-License-Identifier: MIT-0
# Configures and builds the second client's project (second-client/) afresh in BUILD with its
# VARIANT, with GENERATOR and COMPILER. Passes when the build succeeds and EXPECTED is empty,
# or when it fails and its output matches the regex EXPECTED.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${BUILD}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DVARIANT=${VARIANT}
                        -DDECOUPLED_SOURCE_DIR=${PROJECT}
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
