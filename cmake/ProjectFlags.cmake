# SPDX-License-Identifier: MIT-0
# Flags for the project's own targets, carried by one interface target that each of them
# links privately; nothing here touches third-party code. Warnings become errors in the
# project's own presets (CMAKE_COMPILE_WARNING_AS_ERROR), not for everyone who builds it.

add_library(decoupled_flags INTERFACE)

target_compile_features(decoupled_flags INTERFACE cxx_std_17)

set(common_warnings
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wcast-align
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough -Wundef)
set(cxx_warnings
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wextra-semi)
set(gnu_cxx_warnings
    -Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast)
target_compile_options(decoupled_flags INTERFACE
    ${common_warnings}
    $<$<COMPILE_LANGUAGE:CXX>:${cxx_warnings}>
    $<$<COMPILE_LANG_AND_ID:CXX,GNU>:${gnu_cxx_warnings}>)

if(MINGW)
    # Nothing of the MinGW-w64 runtime has to be found when the program starts.
    target_link_options(decoupled_flags INTERFACE -static)
endif()

if(DECOUPLED_STATIC)
    # Lets the linker drop every function and object the program never reaches.
    target_compile_options(decoupled_flags INTERFACE -ffunction-sections -fdata-sections)
endif()

if(DECOUPLED_COVERAGE)
    target_compile_options(decoupled_flags INTERFACE --coverage)
    target_link_options(decoupled_flags INTERFACE --coverage)
endif()

if(DECOUPLED_SANITIZE)
    # The sanitizers bring their own checks; fortified calls and library assertions would
    # stop a bad access before ASan could report where it came from.
    if(DECOUPLED_STATIC)
        message(FATAL_ERROR "DECOUPLED_SANITIZE needs a dynamic link: the sanitizer runtimes "
                            "cannot start a static-pie binary. Configure with -DDECOUPLED_STATIC=OFF.")
    endif()
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(decoupled_flags INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(decoupled_flags INTERFACE ${sanitizers})
elseif(DECOUPLED_HARDENING)
    include(cmake/Hardening.cmake)
endif()
