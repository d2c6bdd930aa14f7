# SPDX-License-Identifier: MIT-0
# Fails unless BINARY carries the hardening its format can:
# - ELF (TOOL is readelf): a static-pie executable with full RELRO, BIND_NOW and a stack that
#   cannot be executed;
# - PE (TOOL is objdump): address space layout randomisation with a 64-bit base, and data
#   that cannot be executed (DllCharacteristics HIGH_ENTROPY_VA, DYNAMIC_BASE, NX_COMPAT).
# Usage: cmake -DFORMAT=ELF|PE -DTOOL=<readelf or objdump> -DBINARY=<path> -P CheckHardening.cmake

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

if(FORMAT STREQUAL "PE")
    execute_process(COMMAND ${TOOL} -p ${BINARY} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    # objdump names each characteristic on a line of its own under the DllCharacteristics value.
    string(REGEX MATCH "DllCharacteristics[^\n]*\n([ \t]+[A-Z_]+\n)*" characteristics "${headers}")
    foreach(flag HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT)
        require("${characteristics}" "[ \t]${flag}\n" "DllCharacteristics lack ${flag}")
    endforeach()
    set(summary "ASLR with a 64-bit base, DEP")
else()
    execute_process(COMMAND ${TOOL} -hW ${BINARY} OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${TOOL} -lW ${BINARY} OUTPUT_VARIABLE segments COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${TOOL} -dW ${BINARY} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
    require("${header}" "Type:[ \t]+DYN" "not position independent (ELF type is not DYN)")
    forbid("${segments}" "INTERP" "asks for a dynamic loader (INTERP segment)")
    require("${segments}" "GNU_RELRO" "no RELRO segment")
    # The flags column reads RW, or RWE for an executable stack.
    require("${segments}" "GNU_STACK[^\n]*[ \t]RW[ \t]" "executable stack (GNU_STACK is not RW)")
    require("${dynamic}" "[(]FLAGS[)][ \t]+BIND_NOW" "no BIND_NOW")
    # GNU readelf writes "Flags: NOW PIE", llvm-readelf "NOW PIE".
    require("${dynamic}" "[(]FLAGS_1[)][^\n]*NOW[^\n]*PIE" "FLAGS_1 lacks NOW or PIE")
    forbid("${dynamic}" "[(]NEEDED[)]" "needs shared libraries")
    set(summary "static-pie, full RELRO, BIND_NOW, no executable stack")
endif()

if(failures)
    list(JOIN failures "; " reasons)
    message(FATAL_ERROR "${BINARY}: ${reasons}")
endif()
message(STATUS "${BINARY}: ${summary}")
