# SPDX-License-Identifier: MIT-0
# Fails unless the ELF binary BINARY is a static-pie executable with full RELRO, BIND_NOW and
# a stack that cannot be executed, for the machine of PROCESSOR (CMAKE_SYSTEM_PROCESSOR).
# Usage: cmake -DTOOL=<readelf> -DBINARY=<path> -DPROCESSOR=<name> -P CheckHardening.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")
# Records <reason> unless the tool's output <text> matches (or, with forbid, does not) <regex>.
macro(require text regex reason)
    if(NOT "${text}" MATCHES "${regex}")
        list(APPEND failures "${reason}")
    endif()
endmacro()
macro(forbid text regex reason)
    if("${text}" MATCHES "${regex}")
        list(APPEND failures "${reason}")
    endif()
endmacro()

execute_process(COMMAND ${TOOL} -hW ${BINARY} OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${TOOL} -lW ${BINARY} OUTPUT_VARIABLE segments COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${TOOL} -dW ${BINARY} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
require("${header}" "Type:[ \t]+DYN" "not position independent (ELF type is not DYN)")
# A cross build's checks are only worth as much as the binary is the target's. The names
# are readelf's, GNU's and LLVM's alike.
if(PROCESSOR MATCHES "^(x86_64|AMD64)$")
    require("${header}" "Machine:[ \t]+Advanced Micro Devices X86-64\n" "not an x86-64 binary")
elseif(PROCESSOR MATCHES "^(aarch64|arm64)$")
    require("${header}" "Machine:[ \t]+AArch64\n" "not an aarch64 binary")
else()
    message(STATUS "${BINARY}: machine not checked for processor ${PROCESSOR}")
endif()
forbid("${segments}" "INTERP" "asks for a dynamic loader (INTERP segment)")
require("${segments}" "GNU_RELRO" "no RELRO segment")
# The flags column reads RW, or RWE for an executable stack.
require("${segments}" "GNU_STACK[^\n]*[ \t]RW[ \t]" "executable stack (GNU_STACK is not RW)")
require("${dynamic}" "[(]FLAGS[)][ \t]+BIND_NOW" "no BIND_NOW")
# GNU readelf writes "Flags: NOW PIE", llvm-readelf "NOW PIE".
require("${dynamic}" "[(]FLAGS_1[)][^\n]*NOW[^\n]*PIE" "FLAGS_1 lacks NOW or PIE")
forbid("${dynamic}" "[(]NEEDED[)]" "needs shared libraries")
set(summary "static-pie, full RELRO, BIND_NOW, no executable stack")

if(failures)
    list(JOIN failures "; " reasons)
    message(FATAL_ERROR "${BINARY}: ${reasons}")
endif()
message(STATUS "${BINARY}: ${summary}")
