# SPDX-License-Identifier: MIT-0
# add_program_runs(<label> <program> <output>): <label>.Plain runs the program with no shell
# between CTest and it, and passes only if it writes exactly <output>, nothing on standard error,
# and exits with 0; <label>.ReportsFullOutput writes to a full disk, where the program must say
# why and exit with 1. This file is also the script that runs each case.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    function(add_program_runs label program output)
        list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "$<SEMICOLON>" emulator) # one argument
        set(run ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> "-DEMULATOR=${emulator}")
        set(script -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
        add_test(NAME ${label}.Plain COMMAND ${run} -DEXPECTED=${output} -DSTATUS=0 ${script})
        if(EXISTS /dev/full)
            add_test(NAME ${label}.ReportsFullOutput COMMAND ${run} -DOUTPUT=/dev/full -DSTATUS=1
                     "-DERROR=decoupled: write error: No space left on device\n" ${script})
        else()
            add_test(NAME ${label}.ReportsFullOutput
                     COMMAND ${CMAKE_COMMAND} -E echo "skipped: needs /dev/full, which this system lacks")
            set_tests_properties(${label}.ReportsFullOutput PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
        endif()
    endfunction()
    return()
endif()

cmake_minimum_required(VERSION 3.25)
set(to OUTPUT_VARIABLE written)
if(OUTPUT)
    set(to OUTPUT_FILE ${OUTPUT})
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${to} ERROR_VARIABLE errors RESULT_VARIABLE status)
if(CMAKE_HOST_WIN32) # text mode writes the platform's line ends
    string(REPLACE "\r\n" "\n" written "${written}")
    string(REPLACE "\r\n" "\n" errors "${errors}")
endif()
if(NOT "${written}|${errors}|${status}" STREQUAL "${EXPECTED}|${ERROR}|${STATUS}")
    message(FATAL_ERROR "${PROGRAM} wrote\n${written}\n"
                        "and on standard error\n${errors}\nand exited with ${status}; expected\n"
                        "${EXPECTED}\nand on standard error\n${ERROR}\nand exit status ${STATUS}")
endif()
