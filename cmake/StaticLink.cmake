# SPDX-License-Identifier: MIT-0
# The release program is one static-pie binary: no dynamic loader to run at start-up, yet
# position independent, with full RELRO and BIND_NOW from the project's flags.
include(CheckLinkerFlag)

set(DECOUPLED_STARTUP_ORDER "${PROJECT_SOURCE_DIR}/tools/startup.order" CACHE FILEPATH
    "Symbol ordering for the static link with lld (tools/order-startup writes it); empty for none")

check_linker_flag(CXX -fuse-ld=lld DECOUPLED_HAVE_LLD)
if(NOT DECOUPLED_HAVE_LLD)
    message(STATUS "lld not found: linking with the default linker, without the start-up order")
    check_linker_flag(CXX LINKER:-z,pack-relative-relocs DECOUPLED_HAVE_RELR)
endif()

# decoupled_link_static(<target> [UNORDERED]): UNORDERED leaves out the start-up order, so
# that the benchmark can show what the order buys.
function(decoupled_link_static target)
    cmake_parse_arguments(PARSE_ARGV 1 link "UNORDERED" "" "")
    target_link_options(${target} PRIVATE -static-pie LINKER:--gc-sections
        $<$<BOOL:${DECOUPLED_STRIP}>:-s>)
    if(NOT DECOUPLED_HAVE_LLD)
        target_link_options(${target} PRIVATE
            $<$<BOOL:${DECOUPLED_HAVE_RELR}>:LINKER:-z,pack-relative-relocs>)
        return()
    endif()
    # Packed relative relocations shrink what the start-up code reads to relocate itself;
    # the ordering puts what a run touches on as few pages as possible.
    target_link_options(${target} PRIVATE -fuse-ld=lld LINKER:--pack-dyn-relocs=relr)
    if(DECOUPLED_STARTUP_ORDER AND NOT link_UNORDERED)
        target_link_options(${target} PRIVATE
            LINKER:--symbol-ordering-file=${DECOUPLED_STARTUP_ORDER}
            LINKER:--no-warn-symbol-ordering)
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${DECOUPLED_STARTUP_ORDER})
    endif()
endfunction()
