# SPDX-License-Identifier: MIT-0
# The release program is one static-pie binary: no dynamic loader to run at start-up, yet
# position independent, with full RELRO and BIND_NOW from the project's flags.

# decoupled_link_static(<target>): links an executable as the release program is linked.
function(decoupled_link_static target)
    target_link_options(${target} PRIVATE -static-pie LINKER:--gc-sections
        $<$<BOOL:${DECOUPLED_STRIP}>:-s>)
endfunction()
