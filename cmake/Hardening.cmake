# SPDX-License-Identifier: MIT-0
# Hardening of the project's own targets, after the OpenSSF "Compiler Options Hardening Guide
# for C and C++". Included by ProjectFlags.cmake unless DECOUPLED_HARDENING is off (a
# distribution that brings its own).
include(CheckCXXCompilerFlag)

check_cxx_compiler_flag(-fstrict-flex-arrays=3 DECOUPLED_HAVE_STRICT_FLEX_ARRAYS)
if(DECOUPLED_HAVE_STRICT_FLEX_ARRAYS)
    target_compile_options(decoupled_flags INTERFACE -fstrict-flex-arrays=3)
endif()

target_compile_definitions(decoupled_flags INTERFACE _GLIBCXX_ASSERTIONS)
target_compile_options(decoupled_flags INTERFACE -fstack-protector-strong)

# What follows is for ELF systems; a Windows build brings the options of its own format.
if(WIN32)
    return()
endif()

# Fortification needs the optimiser. It goes among the options, after a packager's own
# CMAKE_CXX_FLAGS, so that a -D_FORTIFY_SOURCE of theirs cannot clash with it.
target_compile_options(decoupled_flags INTERFACE -fstack-clash-protection
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
    target_compile_options(decoupled_flags INTERFACE -fcf-protection=full)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    # Signed return addresses (PAC) and indirect branches to marked targets only (BTI); on
    # a processor without them the instructions do nothing.
    target_compile_options(decoupled_flags INTERFACE -mbranch-protection=standard)
endif()

# Options of ELF linkers; a Mach-O linker refuses them.
if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    return()
endif()
target_link_options(decoupled_executable_flags INTERFACE
    LINKER:-z,noexecstack LINKER:-z,relro LINKER:-z,now)
if(NOT DECOUPLED_STATIC)
    target_link_options(decoupled_executable_flags INTERFACE
        LINKER:--as-needed LINKER:--no-copy-dt-needed-entries)
endif()
