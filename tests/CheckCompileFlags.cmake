# SPDX-License-Identifier: MIT-0
# Fails unless every compile command of the project's own sources (src/, tests/) in the
# compile database DATABASE has each hardening option in effect. It asks g++ itself, so an
# option that a later one cancels counts as missing: the macros the code would see
# (-E -dM), and the state of each option after the whole command line (-Q --help=...; g++ 13
# and later list -fstrict-flex-arrays among the C++ options, not the common ones).
# Usage: cmake -DDATABASE=<compile_commands.json> -DSOURCE_DIR=<dir> -DPROCESSOR=<name>
#              -DSTRICT_FLEX_ARRAYS=<bool> -P CheckCompileFlags.cmake
# PROCESSOR is CMAKE_SYSTEM_PROCESSOR, which decides the control-flow options expected.
cmake_minimum_required(VERSION 3.25)

# <reason> for each regex that the compiler's <text> does not match.
set(macro_checks
    "#define __USE_FORTIFY_LEVEL 3\n" "_FORTIFY_SOURCE=3 not in effect"
    "#define _GLIBCXX_ASSERTIONS 1\n" "_GLIBCXX_ASSERTIONS not defined"
    "#define __SSP_STRONG__ 3\n" "-fstack-protector-strong not in effect")
set(option_checks
    "-fstack-clash-protection[ \t]+\\[enabled\\]" "-fstack-clash-protection not in effect")
if(PROCESSOR MATCHES "^(x86_64|AMD64)$")
    list(APPEND macro_checks "#define __CET__ 3\n" "-fcf-protection=full not in effect")
elseif(PROCESSOR MATCHES "^(aarch64|arm64)$")
    # -mbranch-protection=standard: signed return addresses (PAC) and branch targets (BTI).
    list(APPEND macro_checks
        "#define __ARM_FEATURE_PAC_DEFAULT [1-9]\n" "return address signing (PAC) not in effect"
        "#define __ARM_FEATURE_BTI_DEFAULT 1\n" "branch target identification (BTI) not in effect")
endif()
if(STRICT_FLEX_ARRAYS)
    # g++ lists it as "-fstrict-flex-arrays=<0,3>", then its level.
    list(APPEND option_checks "-fstrict-flex-arrays=(<[0-9,]+>)?[ \t]+3\n"
         "-fstrict-flex-arrays=3 not in effect")
endif()

set(failures "")
function(check text checks file)
    while(checks)
        list(POP_FRONT checks regex reason)
        if(NOT text MATCHES "${regex}")
            string(APPEND failures "\n  ${file}: ${reason}")
        endif()
    endwhile()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

file(READ "${DATABASE}" database)
string(JSON count LENGTH "${database}")
math(EXPR last "${count} - 1")
set(checked 0)
cmake_path(APPEND SOURCE_DIR src OUTPUT_VARIABLE sources)
cmake_path(APPEND SOURCE_DIR tests OUTPUT_VARIABLE tests)
foreach(index RANGE ${last})
    string(JSON file GET "${database}" ${index} file)
    cmake_path(IS_PREFIX sources "${file}" NORMALIZE in_sources)
    cmake_path(IS_PREFIX tests "${file}" NORMALIZE in_tests)
    if(NOT in_sources AND NOT in_tests)
        continue()
    endif()
    string(JSON directory GET "${database}" ${index} directory)
    string(JSON command GET "${database}" ${index} command)
    separate_arguments(arguments UNIX_COMMAND "${command}")
    # The command without its output and input, to ask the same compiler with the same options.
    list(FIND arguments "-o" output)
    math(EXPR output_file "${output} + 1")
    list(REMOVE_AT arguments ${output} ${output_file})
    list(REMOVE_ITEM arguments "-c" "${file}")

    execute_process(COMMAND ${arguments} -E -dM "${file}" WORKING_DIRECTORY "${directory}"
                    OUTPUT_VARIABLE macros COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${arguments} -fsyntax-only -Q --help=common --help=c++ "${file}"
                    WORKING_DIRECTORY "${directory}"
                    OUTPUT_VARIABLE options COMMAND_ERROR_IS_FATAL ANY)
    check("${macros}" "${macro_checks}" "${file}")
    check("${options}" "${option_checks}" "${file}")
    math(EXPR checked "${checked} + 1")
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "${DATABASE}: no compile command of the project's own sources")
endif()
if(failures)
    message(FATAL_ERROR "hardening options missing:${failures}")
endif()
message(STATUS "${checked} compile commands carry every hardening option")
