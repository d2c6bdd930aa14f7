# SPDX-License-Identifier: MIT-0
# The project's flags, on interface targets: every target links decoupled_flags, the programs
# decoupled_program_flags. Warnings are errors in the presets, not in every build.
add_library(decoupled_flags INTERFACE)
add_library(decoupled_program_flags INTERFACE)
target_link_libraries(decoupled_program_flags INTERFACE decoupled_flags)

target_compile_features(decoupled_flags INTERFACE cxx_std_17)
set(CMAKE_CXX_EXTENSIONS OFF)
string(COMPARE EQUAL "${CMAKE_EXECUTABLE_FORMAT}" ELF elf) # Linux's; not Windows' nor macOS's
if(DECOUPLED_STATIC AND NOT (elf AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$"))
    message(FATAL_ERROR "DECOUPLED_STATIC: static-pie needs g++ or clang++ and ELF (Linux).")
elseif(DECOUPLED_SANITIZE AND DECOUPLED_STATIC)
    message(FATAL_ERROR "DECOUPLED_SANITIZE needs DECOUPLED_STATIC=OFF (and the dynamic loader).")
elseif(DECOUPLED_SANITIZE AND (MSVC OR (MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")))
    message(FATAL_ERROR "DECOUPLED_SANITIZE needs UBSan, which MSVC and MinGW's g++ lack.")
elseif(MSVC) # C4265 is -Wnon-virtual-dtor. cl hardens by default: /GS, /DYNAMICBASE, /NXCOMPAT.
    target_compile_options(decoupled_flags INTERFACE /W4 /permissive- /w14265)
    return()
endif()
target_compile_options(decoupled_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wcast-align
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough -Wundef
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wextra-semi
    $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast>)

if(DECOUPLED_SANITIZE)
    # Instead of the hardening: fortified calls would stop a bad access before ASan said where.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(decoupled_flags INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(decoupled_flags INTERFACE ${sanitizers})
    return()
endif()

# Hardening, after the OpenSSF "Compiler Options Hardening Guide for C and C++". Fortifying
# needs the optimiser; a packager's CMAKE_CXX_FLAGS that name it (-D, -Wp,-D, -U) decide alone,
# and -U first drops a compiler's own level. MinGW's g++ links the protector only if told to.
target_compile_definitions(decoupled_flags INTERFACE _GLIBCXX_ASSERTIONS)
target_compile_options(decoupled_flags INTERFACE -fstack-protector-strong)
if(NOT CMAKE_CXX_FLAGS MATCHES _FORTIFY_SOURCE)
    target_compile_options(decoupled_flags INTERFACE
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
endif()
target_link_options(decoupled_flags INTERFACE $<$<BOOL:${MINGW}>:-fstack-protector-strong>)
if(elf) # Windows and macOS probe large stack frames anyway, and enforce no landing marks.
    target_compile_options(decoupled_flags INTERFACE -fstack-clash-protection
        $<$<STREQUAL:${CMAKE_SYSTEM_PROCESSOR},x86_64>:-fcf-protection=full>
        $<$<STREQUAL:${CMAKE_SYSTEM_PROCESSOR},aarch64>:-mbranch-protection=standard>)
    target_link_options(decoupled_program_flags INTERFACE LINKER:-z,noexecstack LINKER:-z,relro LINKER:-z,now)
endif()

# Position independent, loaded at a random address; static, with what it never calls left out.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(DECOUPLED_STATIC)
    target_compile_options(decoupled_flags INTERFACE -ffunction-sections -fdata-sections)
    target_link_options(decoupled_program_flags INTERFACE -static-pie LINKER:--gc-sections
                        $<$<CONFIG:Release,MinSizeRel>:-s>)
else()
    include(CheckPIESupported) # CMake links with -pie only then; that would undo -static-pie
    check_pie_supported(LANGUAGES CXX)
endif()
