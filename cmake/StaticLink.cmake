# SPDX-License-Identifier: MIT-0
# The release program is one static-pie binary: no dynamic loader to run at start-up, yet
# position independent, with full RELRO and BIND_NOW from the project's flags.
include(CheckLinkerFlag)

# Packed relative relocations shrink what the start-up code reads to relocate itself.
check_linker_flag(CXX LINKER:-z,pack-relative-relocs DECOUPLED_HAVE_RELR)

# decoupled_link_static(<target>): links an executable as the release program is linked.
function(decoupled_link_static target)
    target_link_options(${target} PRIVATE -static-pie LINKER:--gc-sections
        $<$<BOOL:${DECOUPLED_STRIP}>:-s>
        $<$<BOOL:${DECOUPLED_HAVE_RELR}>:LINKER:-z,pack-relative-relocs>)
endfunction()
