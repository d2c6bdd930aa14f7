# SPDX-License-Identifier: MIT-0
# Flags of the project's own targets, carried by two interface targets; nothing here touches
# a parent project's targets or third-party code. Warnings become errors in the project's
# own presets (CMAKE_COMPILE_WARNING_AS_ERROR), not for everyone who builds it.
#
# decoupled_flags: every target of the project links it privately. Its compile options stay
# with the target; its link options are what the compiled objects need wherever they are
# linked (a sanitizer's or coverage's runtime), so a library passes on those alone.
# decoupled_executable_flags: the project's own executables and modules only; the link
# options of a finished binary, which a parent project's binaries never get.
add_library(decoupled_flags INTERFACE)
add_library(decoupled_executable_flags INTERFACE)
target_link_libraries(decoupled_executable_flags INTERFACE decoupled_flags)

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
