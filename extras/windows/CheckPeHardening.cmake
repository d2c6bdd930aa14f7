# SPDX-License-Identifier: MIT-0
# Fails unless the PE binary BINARY has address space layout randomisation with a 64-bit
# base, and data that cannot be executed (DllCharacteristics HIGH_ENTROPY_VA, DYNAMIC_BASE,
# NX_COMPAT).
# Usage: cmake -DOBJDUMP=<objdump> -DBINARY=<path> -P CheckPeHardening.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -p ${BINARY} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
# objdump names each characteristic on a line of its own under the DllCharacteristics value.
string(REGEX MATCH "DllCharacteristics[^\n]*\n([ \t]+[A-Z_]+\n)*" characteristics "${headers}")
set(missing "")
foreach(flag HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT)
    if(NOT characteristics MATCHES "[ \t]${flag}\n")
        list(APPEND missing ${flag})
    endif()
endforeach()
if(missing)
    list(JOIN missing ", " flags)
    message(FATAL_ERROR "${BINARY}: DllCharacteristics lack ${flags}")
endif()
message(STATUS "${BINARY}: ASLR with a 64-bit base, DEP")
